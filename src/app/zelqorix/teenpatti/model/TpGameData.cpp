/*
 * Turns a room's JSON text and its boot into the table's chip slots, limits and practice flag.
 * configureRoom parses the text, roomChips makes a sorted chip list from it, and numberIn yields
 * an empty optional for a number it cannot use, so that a default or a skip follows. Both limits
 * are multiples of the boot, which is therefore settled before them.
 */
#include "app/zelqorix/teenpatti/model/TpGameData.h"

#include "app/global/format/Strings.h"
#include "engine/core/Json.h"

#include <algorithm>

namespace zq::teenpatti {
namespace {

constexpr Amount kDefaultBoot = 5;
constexpr int kDefaultMaxBlind = 4;
constexpr int kDefaultMaxChaal = 128;
constexpr int kDefaultMaxPot = 1014;
constexpr int kChipPictures = 8;

// Field order matters: the defaulted comparison sorts by faceValue first, then by id among equal
// values.
struct RoomChip {
    int faceValue;
    int id;

    auto operator<=>(const RoomChip&) const = default;
};

/// A room's numbers may come in quotes.
std::optional<int> numberIn(const Json& value) {
    if (!value.is_string())
        return jsonAs<int>(value);
    const auto number = parseInteger(value.get_ref<const std::string&>());
    return number ? jsonAs<int>(Json(*number)) : std::nullopt;
}

std::vector<RoomChip> roomChips(const Json& chipinfo) {
    if (!chipinfo.is_structured())
        return {{10, 1}, {100, 2}, {1000, 3}, {5000, 4}, {10000, 5}, {50000, 6}, {100000, 7}, {500000, 8}};

    std::vector<RoomChip> chips;
    // For an array the key is the index, so [10, 50] gives chip 10 the id 1 and chip 50 the id 2.
    for (const auto& entry : chipinfo.items()) {
        const auto id = numberIn(entry.key());
        const auto faceValue = numberIn(entry.value());
        // A plain list numbers its chips from 1.
        if (id && faceValue > 0)
            chips.push_back({*faceValue, chipinfo.is_array() ? *id + 1 : *id});
    }
    std::ranges::sort(chips);
    return chips;
}

} // namespace

void TpGameData::configureRoom(std::string_view description, Amount boot) {
    const Json room = parseJson(description).value_or(Json::object());

    const auto chips = roomChips(jsonMember(room, "chipinfo"));
    // The list ascends, so with more than eight chips the largest are left out.
    for (std::size_t slot = 0; slot < std::min(chips.size(), CHIP_CONFIG.size()); ++slot) {
        const auto [faceValue, id] = chips[slot];
        // A chip without a picture of its own borrows its slot's.
        const int picture = id >= 1 && id <= kChipPictures ? id : static_cast<int>(slot) + 1;
        CHIP_CONFIG[slot].CHIP_VALUE = id;
        CHIP_CONFIG[slot].CHIP_CONSTANT_TELBLE = faceValue;
        // The prefix comes from a fresh ChipSlot, because a second call would otherwise append to
        // a finished file name.
        CHIP_CONFIG[slot].IMAGE_NAME = ChipSlot{}.IMAGE_NAME + std::to_string(picture) + ".png";
    }

    maxBlind = numberIn(jsonMember(room, "maxBlind")).value_or(kDefaultMaxBlind);
    dizhu = boot != 0 ? boot : kDefaultBoot;
    // With boot 0 and no limits in the description, dizhu is 5 and the limits become 640 and 5070.
    mostBetTimes = dizhu * numberIn(jsonMember(room, "maxChaal")).value_or(kDefaultMaxChaal);
    mostPotTimes = dizhu * numberIn(jsonMember(room, "maxPot")).value_or(kDefaultMaxPot);
    const Json& practice = jsonMember(room, "isPratice");
    isPratice = practice == true || numberIn(practice).value_or(0) != 0;
}

} // namespace zq::teenpatti
