#pragma once

#include "app/msg/Records.h"
#include "app/zelqorix/teenpatti/model/TpConstant.h"
#include "engine/core/Service.h"
#include "engine/scene/Weak.h"

#include <map>

namespace zq::teenpatti {

class TpGameBaseView;
class TpTablePlayerBase;

/// One of the chips that a room plays with.
struct ChipSlot {
    /// The chip's id in the room's configuration.
    int CHIP_VALUE = 0;
    /// The face value; 0 in a slot that the room does not use.
    Amount CHIP_CONSTANT_TELBLE = 0;
    std::string IMAGE_NAME = "img_game_chip_";
    Color TEXT_OUTLINE;
};

struct BetInfo {
    static constexpr int kBlind = 1;
    static constexpr int kChaal = 2;

    /// The bettor's stake in the round so far.
    Amount betNum = 0;
    int betType = 0;
    int mulTimes = 0;
    int posState = 0;
    /// What the next blind single bet costs.
    Amount betBase = 0;
    /// What this bet put into the pot.
    Amount card_value = 0;
};

/// The record of the open table. Seats are screen seats, from 1.
struct TpGameData {
    /// Takes the chips and limits from a room's JSON description. Whatever is missing or unusable gets its default.
    void configureRoom(std::string_view description, Amount boot);

    const TpGameBaseView* table = nullptr;
    std::map<int, SimplePlayer> tablePlayerInfo;
    /// Every seat has a controller, taken or not.
    std::map<int, Weak<TpTablePlayerBase>> tablePlayers;
    /// Whose turn it is.
    int curOptPosState = -1;
    int operationTime = 5;
    /// The pot.
    Amount totalBetNum = 0;
    std::optional<BetInfo> lastBetInfo;
    /// Whole card bytes under the Joker rule, ranks under the others.
    Bytes laiziList;

    int maxBlind = 4;
    /// Bets are measured against the gold at the table instead of the account's.
    bool isPratice = false;
    /// The boot.
    Amount dizhu = 1;
    /// The chaal limit and the pot limit, as amounts.
    Amount mostBetTimes = 1;
    Amount mostPotTimes = 1;
    /// By rising face value; the unused slots come last.
    std::array<ChipSlot, 8> CHIP_CONFIG{{
        {.TEXT_OUTLINE = Color::rgb(0x68574a)},
        {.TEXT_OUTLINE = Color::rgb(0x955b2f)},
        {.TEXT_OUTLINE = Color::rgb(0x286f24)},
        {.TEXT_OUTLINE = Color::rgb(0x0042af)},
        {.TEXT_OUTLINE = Color::rgb(0x6d2a98)},
        {.TEXT_OUTLINE = Color::rgb(0xa25400)},
        {.TEXT_OUTLINE = Color::rgb(0x984b21)},
        {.TEXT_OUTLINE = Color::rgb(0x982121)},
    }};
};

/// Exists only while a Teen Patti table does.
inline constinit Service<TpGameData> gamedata;

} // namespace zq::teenpatti
