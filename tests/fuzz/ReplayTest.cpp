/*
 * Runs the fuzz targets as ordinary tests, feeding each its seeds and then its saved findings,
 * where an exception fails the test with the path of the input.
 */
#include "driver/AppDriver.h"
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zq {
namespace {

/// The seeds, and every input that once crashed the target.
void replay(const FuzzTarget& target) {
    AppDriver app;
    for (const std::string& seed : target.seeds())
        target.run(app, seed);

    // With an error code the iterator of a missing folder is simply empty instead of throwing, so
    // a target without findings passes.
    std::error_code noFindings;
    for (const auto& found :
         std::filesystem::directory_iterator(std::filesystem::path(ZQ_FINDINGS) / target.name, noFindings)) {
        std::ifstream file(found.path(), std::ios::binary);
        EXPECT_NO_THROW(target.run(app, std::string(std::istreambuf_iterator<char>(file), {}))) << found.path();
    }
}

TEST(FuzzReplay, ReceivedBytes) {
    replay(kReceivedBytes);
}

TEST(FuzzReplay, UpdateFiles) {
    replay(kUpdateFiles);
}

} // namespace
} // namespace zq
