/*
 * Builds every gallery page at three window shapes, draws it once and expects no missing
 * resources, with one test for each page.
 */
#include "engine/core/Missing.h"
#include "gallery/Pages.h"

#include <gmock/gmock.h>

namespace zq {

// The test library finds this by the type of its argument, so it has to stay in the namespace of
// Page, outside the unnamed one.
void PrintTo(const Page& page, std::ostream* out) {
    *out << page.name;
}

namespace {

using EveryPage = testing::TestWithParam<Page>;

TEST_P(EveryPage, HasAllItNeedsAtEveryWindowShape) {
    for (const Size size : {Size{1280, 720}, Size{2340, 1080}, Size{2048, 1536}}) {
        // A new driver for each shape, so no page is built on the remains of the last.
        AppDriver app("{}", {.frameSize = size});
        GetParam().build(app);
        engine().draw();
        EXPECT_THAT(missingResources(), testing::IsEmpty()) << size.width << 'x' << size.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, EveryPage, testing::ValuesIn(allPages()), [](const auto& page) {
    std::string name = page.param.name;
    // Test names may hold only letters, digits and underscores. The letter is taken as unsigned
    // because isalnum() is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

} // namespace
} // namespace zq
