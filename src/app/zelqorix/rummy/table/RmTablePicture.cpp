/*
 * Picks the table picture that suits the screen's height.
 */
#include "app/zelqorix/rummy/table/RmTablePicture.h"

#include <utility>

namespace zq::rummy {

std::string_view tablePicture(float screenHeight) {
    constexpr float kAroundTable = 164;
    // Tallest first, since the first fit wins: a height of 960 leaves 796 and takes the first, 800
    // leaves 636 and takes the second, and 799 falls through to the plain table.
    constexpr std::pair<float, std::string_view> kTables[] = {{796, "kw_game/rummy/table/table_4x3.png"},
                                                              {636, "kw_game/rummy/table/table_16x10.png"}};
    for (const auto& [height, picture] : kTables)
        if (height <= screenHeight - kAroundTable)
            return picture;
    return "kw_game/rummy/table/table.png";
}

} // namespace zq::rummy
