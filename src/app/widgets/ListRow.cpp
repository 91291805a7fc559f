#include "app/widgets/ListRow.h"

#include "app/global/format/Money.h"
#include "app/language/Language.h"

namespace zq {
namespace {

constexpr Color kGain{0, 200, 0};
constexpr Color kLoss{255, 0, 0};

} // namespace

Label& setCell(const Node& row, std::string_view cell, std::string_view text) {
    auto& label = row.get<Label>(cell);
    label.setText(text);
    return label;
}

void setRupeeCell(const Node& row, std::string_view cell, Amount amount) {
    setCell(row, cell, std::string(Language::India_Rupee) + TransformGold(amount));
}

void setSignedCell(const Node& row, std::string_view cell, Amount amount) {
    const bool gain = amount >= 0;
    setCell(row, cell, (gain ? "+" : "") + TransformGold(amount)).setTextColor(gain ? kGain : kLoss);
}

} // namespace zq
