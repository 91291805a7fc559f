#include "app/global/GameConstant.h"

#include <utility>

namespace zq::g_gameConstant {

std::optional<std::string_view> nameOf(int value) {
    static constexpr std::pair<std::string_view, int> kConstants[] = {
#define ZQ_CONSTANT(name, value) {#name, value},
#include "app/global/GameConstant.def"
#undef ZQ_CONSTANT
    };
    for (const auto& [name, number] : kConstants)
        if (number == value)
            return name;
    return std::nullopt;
}

} // namespace zq::g_gameConstant
