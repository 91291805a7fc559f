/*
 * Supplies the texts that depend on a result code or on the configured currency name; the latter
 * are built at each call and so follow the present setting.
 */
#include "app/language/Language.h"

#include "app/global/Config.h"

#include <array>

namespace zq::Language {

std::optional<Text> withdrawResult(int code) {
    constexpr std::array kResults{withdraw_result_0, withdraw_result_1, withdraw_result_2,
                                  withdraw_result_3, withdraw_result_4, withdraw_result_5};
    // Codes index the array directly, so its order is the meaning of the codes. Any other code
    // gives nullopt, and the caller needs a fallback.
    if (code < 0 || code >= std::ssize(kResults))
        return std::nullopt;
    return kResults[code];
}

std::string DiamondName() {
    return std::string(g_config->G_SUPPORT_BLUE_DIAMOND ? "蓝钻" : RealDiamondName);
}

std::string diamond_name() {
    return DiamondName();
}

std::string get_diamond_desc() {
    // Only the name is put in here; the slot is left for the caller to fill.
    return DiamondName() + "x%d";
}

std::string buy_blue_diamond_done() {
    return "Purchased Successfully,%d" + DiamondName() + "Bonus arrived";
}

std::string fangka_not_found() {
    return DiamondName() + "lacks";
}

} // namespace zq::Language
