/*
 * Spells out, value by value, the bytes that legacy messages have on the wire. The message vectors
 * pair a message with a hand-built frame and go through `expectBothWays`, which writes the
 * message, then reads the frame and writes the result, and wants the same bytes both times. Where
 * reading splits a word or fills in a field that the frame lacks, a test reads through `kWire` and
 * looks at the fields themselves. The last test needs no frame and unpacks plain words.
 */
#include "app/msg/legacy/ClubAdminMsgs.h"
#include "app/msg/legacy/ClubFlowerMsgs.h"
#include "app/msg/legacy/ClubLedgerMsgs.h"
#include "app/msg/legacy/ClubMemberMsgs.h"
#include "app/msg/legacy/ClubMsgs.h"
#include "app/msg/legacy/ClubPartnerMsgs.h"
#include "app/msg/legacy/ClubRestrictionMsgs.h"
#include "app/msg/legacy/MailMsgs.h"
#include "app/msg/legacy/MatchMsgs.h"
#include "app/msg/legacy/PaiGowMsgs.h"
#include "app/msg/legacy/PointsMallMsgs.h"
#include "msg/ClientWire.h"

#include <gtest/gtest.h>

#include <bit>

namespace zq {
namespace {

using test::peer;
using test::WireHeader;
using test::WireWriter;

// A record is announced in a frame by its full class name, so these prefixes are joined to the
// short names below.
const std::string kClub = "com.vorbek.quvex.domain.";
const std::string kBase = "com.vorbek.base.domain.";
const std::string kPaiGow = "com.vorbek.quvex.paigow.";

// Occupies all eight bytes and is negative, so an id that is cut to 32 bits or has its halves
// swapped cannot come out equal.
constexpr std::int64_t kWideId = -0x1122334455667788;
constexpr double kTime = 12.5;
// A time travels as the bit pattern of its double, not as a rounded number: 12.5 goes out as the
// integer 0x4029000000000000.
constexpr auto kTimeBits = std::bit_cast<std::int64_t>(kTime);

const test::ClientWire kWire;

Message receive(const WireWriter& writer) {
    return kWire.receive(writer).value();
}

/// A message, and the bytes that the server writes for it.
struct Vector {
    Message message;
    WireWriter bytes;
};

// Compares bytes, never messages. The first check catches a wrong writer; the second catches a
// reader that loses or misplaces a value, since the value is then missing when the message is
// written again. A field that does not travel at all therefore passes unnoticed and needs a check
// of its own.
void expectBothWays(std::initializer_list<Vector> vectors) {
    for (const auto& [message, bytes] : vectors) {
        SCOPED_TRACE(cmdLabel(message.cmd()));
        EXPECT_EQ(kWire.write(message), bytes.frame());
        EXPECT_EQ(kWire.write(receive(bytes)), bytes.frame());
    }
}

// `spare` picks the header field to set. Without a `message` there is nothing to deduce `T` from,
// so the caller must name it, as in `withSpare<ApplyClubMsgAck>(&BaseMsg::unused0, 1)`.
template <class T>
T withSpare(int BaseMsg::*spare, int value, T message = {}) {
    message.*spare = value;
    return message;
}

TEST(LegacyWire, FieldsTravelInTheServersOrderAndWidth) {
    // Fields left out here must still appear in the frame as zeros or empty text. After the class
    // name come id 1, four zeros, then 2 for `onlineNum` and 3 for `diamond`; dropping one of the
    // zeros would shift everything behind it.
    const Club club{.id = 1, .onlineNum = 2, .diamond = 3, .name = "Aces", .createTime = kTime, .myState = 4};
    const ClubPlanSetting plan{.planUid = kWideId, .clubId = 1, .personNum = 4, .quanNum = 8};
    const IntegralGoodsActivityInfo offer{
        .activityStatus = 1, .limitTimeActivityEndTime = kTime, .leftNum = 2, .activityPrice = 3};
    // A list of plain numbers is preceded by its length: in `SetTableSettingsMsg`, the run 1, 9 is
    // one rule with the value 9.
    expectBothWays({
        {ClubGetInfoMsgAck{.isMember = 1, .clubObj = club}, peer<ClubGetInfoMsgAck>()
                                                                .ints({0, 0, 1})
                                                                .text(kClub + "Club")
                                                                .ints({1, 0, 0, 0, 0, 2, 3})
                                                                .text("Aces")
                                                                .text("")
                                                                .int64(kTimeBits)
                                                                .ints({4, 0})},
        {ClubOptDiamondMsgAck{.result = 1, .clubId = 2, .diamond = 3}, peer<ClubOptDiamondMsgAck>().ints({1, 2, 3})},
        {SetTableSettingsMsg{.clubId = 1, .MinorGamePlayRuleList = {9}, .personNum = 4, .quanNum = 8},
         peer<SetTableSettingsMsg>().ints({1, 0, 1, 9, 0, 4, 8, 0})},
        {GetTableSettingsMsgAck{.settings = {plan}}, peer<GetTableSettingsMsgAck>()
                                                         .ints({0})
                                                         .list(1, kClub + "ClubPlanSetting")
                                                         .int64(kWideId)
                                                         .ints({1, 0, 0, 0, 4, 8, 0})},
        {GetClubDenyInviteInfoMsgAck{.clubId = -1, .currentPage = 2, .totalPage = 3},
         peer<GetClubDenyInviteInfoMsgAck>().ints({-1, 0, 0, 2, 3})},
        {OpBanSameTableMsg{.clubId = 1, .playerIndex = 2, .targetIndex = 3}, WireWriter(0xc30482).ints({1, 2, 3, 0})},
        {OpBanSameTableMsgAck{.targetIndex = 3, .result = 1}, WireWriter(0xc30483).ints({3, 0, 1})},
        {ClubFlowerOptListMsg{.clubId = 5, .page = 2}, WireWriter(0xc30605).ints({5, 2, 0})},
        {ClubOptFlowerMsgAck{.result = 9}, WireWriter(0xc30609).ints({9})},
        // The score condition is 0 by default in the request, but 1 in the record.
        {ClubPlanFlowerSettingMsg{.planUid = kWideId}, WireWriter(0xc30601).ints({0}).int64(kWideId).zeros(4)},
        {GetFlowerSettingMsgAck{.setting = ClubPlanFlowerSetting{}},
         WireWriter(0xc30611).ints({0}).int64(0).text(kClub + "ClubPlanFlowerSetting").ints({0, 0, 1, 0}).text("")},
        {IntegralGoodsDetailMsgAck{.activityInfo = offer}, peer<IntegralGoodsDetailMsgAck>()
                                                               .text("")
                                                               .text(kBase + "IntegralGoodsActivityInfo")
                                                               .ints({1})
                                                               .int64(kTimeBits)
                                                               .ints({2, 3})},
        {GameStartForPaiGowMsg{.allQuanNum = 1,
                               .mainPlayRule = 2,
                               .serviceGold = 3,
                               .playerOperationTime = 4,
                               .isHideHandCards = 5,
                               .dizhu = 6,
                               .playerGolds = {-7}},
         peer<GameStartForPaiGowMsg>().zeros(9).ints({1, 2, 3, 0, 4, 5}).zeros(4).ints({6, 1, -7, 0})},
    });
}

TEST(LegacyWire, AMatchStartLeavesItsLocalFieldsOffTheWire) {
    // `ip` here and `isHideHandCards` in the message below are set on purpose although the
    // expected bytes hold neither. If the writer began to send them, the frames would differ.
    const MatchPlayerInfo seat{
        .playerIndex = 4711, .tablePos = 2, .playerName = "Asha", .beforeCards = {0x31}, .score = -8, .ip = "::1"};
    auto bytes = peer<MatchGameStart>().ints({2, 0}).list(1, kBase + "MatchPlayerInfo");
    // The pair of 1 and 0x31 is `beforeCards`: its length as an integer, then one byte per card.
    // The closing 3 and 4 belong to the message again, as `rank` and `promotionInfo`.
    bytes.ints({4711, 2}).text("Asha").text("").ints({1}).byte(0x31).ints({0, -8}).zeros(13).ints({3, 4});
    expectBothWays(
        {{MatchGameStart{.myTablePos = 2, .players = {seat}, .rank = 3, .promotionInfo = 4, .isHideHandCards = 1},
          bytes}});

    // Writing the message again cannot show what became of fields that do not travel, so the seat
    // is read and inspected directly.
    const MatchPlayerInfo received = kWire.read<MatchGameStart>(bytes).players.at(0);
    // The row's bytes do not supply these three values, yet a seat that has been read must have
    // them.
    EXPECT_EQ(std::tuple(received.gameState, received.inTable, received.gold), std::tuple(2, 1, 99));
}

TEST(LegacyWire, SomeAnswersCarryDataInTheHeadersSpares) {
    // The parallel lists are read in full, whatever the number of rows.
    const SearchClubMsgAck found{.page = 1, .size = 10, .goodNumberList = {7, 8}, .closedList = {1}};
    // The search answer has no rows, but two entries in `goodNumberList` and one in `closedList`.
    // After page 1 and size 10, the 0 counts the rows and 2, 7, 8 is the first list; the final 1,
    // 1 is the second. A reader that took its list lengths from the row count would lose both.
    expectBothWays({
        {withSpare(&BaseMsg::unused1, 3, found),
         peer<SearchClubMsgAck>({.unused = {0, 3}}).ints({1, 10, 0, 2, 7, 8}).zeros(8).ints({1, 1})},
        {withSpare<ApplyClubMsgAck>(&BaseMsg::unused0, 1), peer<ApplyClubMsgAck>({.unused = {1}}).ints({0})},
        {withSpare<ShowMemberListMsgAck>(&BaseMsg::unused2, 9),
         peer<ShowMemberListMsgAck>({.unused = {0, 0, 9}}).zeros(7)},
        {withSpare<MatchEnableAck>(&BaseMsg::unused0, 1), peer<MatchEnableAck>({.unused = {1}})},
        {withSpare<MatchBeginTimeLeftNotify>(&BaseMsg::unused0, 30), peer<MatchBeginTimeLeftNotify>({.unused = {30}})},
    });
    // The header says room 5 and the body begins with 7. The body is read later and its number
    // replaces the header's.
    EXPECT_EQ(receive(peer<GameOverForPaiGowMsgAck>({.roomID = 5}).ints({7}).zeros(9)).header().roomID, 7);
}

TEST(LegacyWire, TheNameOnTheWireChoosesTheRecordsClass) {
    const PlayerBaseInfo player{.playerIndex = 4711, .playerName = "Asha"};
    // Built without a command, so that the same record body can be spliced into several frames
    // with `raw`.
    const auto playerBody = WireWriter().ints({4711}).text("Asha").text("").bytes();
    const std::string body(playerBody.begin(), playerBody.end()), name = kClub + "PlayerBaseInfo";

    // Puts two record classes into one message. The desk cards are a byte and an `isMax` integer:
    // 0xf1 with 1, then 0x12 with 0. The other list holds one `PaiGowCardDown`: two cards, 3 and
    // 4, then 0, then 1 for `isTou`. The reader has only the names to tell it which layout
    // follows.
    auto deal = peer<GameStartForPaiGowMsg>().zeros(2);
    deal.list(2, kPaiGow + "PaiGowDeskCard").byte(0xf1).ints({1}).byte(0x12).ints({0});
    deal.list(1, kPaiGow + "PaiGowCardDown").ints({2}).byte(3).byte(4).ints({0, 1}).zeros(18);

    // A single record, such as `my` in the rank answer, has its name directly before its body,
    // while a list puts a count with the name.
    expectBothWays({
        {GameStartForPaiGowMsg{.player0Cards = {PaiGowDeskCard{.card = 0xf1, .isMax = 1}, PaiGowDeskCard{.card = 0x12}},
                               .player1Cards = {PaiGowCardDown{.cardList = {3, 4}, .isTou = 1}}},
         deal},
        {ShowRankMsgAck{.page = 2, .size = 10, .my = player},
         peer<ShowRankMsgAck>().ints({2, 10, 0}).text(name).raw(body)},
        {GetBanSameTablePlayerInfoAck{.players = {player}, .sType = 1, .curPage = 2, .allPage = 3},
         WireWriter(0xc30485).list(1, name).raw(body).ints({1, 2, 3})},
        {ClubFlowerOptListMsgAck{.curPage = 2, .allPage = 3, .inviteList = {player}},
         WireWriter(0xc30606).ints({2, 3}).list(1, name).raw(body)},
        {recallactMsgAck{.timeLong = kWideId, .tasks = {IntegralTask{.taskId = 6}}, .taskMultiples = {2}},
         peer<recallactMsgAck>()
             .ints({0})
             .int64(kWideId)
             .list(1, kBase + "IntegralTask")
             .ints({6})
             .zeros(8)
             .ints({1, 2})},
    });
}

TEST(LegacyWire, AnApplicationsStatusIsSplitOnReadingOnly) {
    // The high 16 bits become `applyType` and the lowest byte `status`; the byte between them is
    // dropped, so 0x0003ab02 gives 3 and 2. With -1 both parts must come out unsigned, as 65535
    // and 255.
    const struct { int word, applyType, status; } cases[] = {{0x0003ab02, 3, 2}, {-1, 65535, 255}, {6, 0, 6}};
    for (const auto& c : cases) {
        auto bytes = peer<ShowApplyListMsgAck>().ints({0, 1, 10}).list(1, kClub + "ClubApply");
        bytes.int64(kWideId).zeros(3).int64(kTimeBits).ints({c.word}).text("face").text("search").zeros(3);

        ShowApplyListMsgAck ack = kWire.read<ShowApplyListMsgAck>(bytes);
        ClubApply& row = ack.applyList.at(0);
        EXPECT_EQ(row.applyType, c.applyType);
        EXPECT_EQ(row.status, c.status);
        EXPECT_EQ(row.applyWay, "search");

        // Writing sends `status` as the whole word and leaves `applyType` out, so the 9 must not
        // show up. The full word has to be put back first, because the dropped byte cannot be
        // rebuilt from the two parts.
        row.status = c.word;
        row.applyType = 9;
        EXPECT_EQ(kWire.write(ack), bytes.frame());
    }
}

TEST(LegacyWire, MatchValuesUnpackFromUnsignedHalves) {
    // The low half 0xfde8 is 65000; taken as a signed 16-bit number it would be -536.
    const auto [type, amount] = MatchCurrency::unpack(0x0002fde8);
    EXPECT_EQ(std::pair(type, amount), std::pair(2, 65000));

    // 0x1c is 28 and 0x24 is 36, the upper half coming first.
    const auto [promoted, entrants] = MatchPromotion::unpack(0x001c0024);
    EXPECT_EQ(std::pair(promoted, entrants), std::pair(28, 36));

    // A zero word is a special case: it gives rank 1 among 1 player, not 0 among 0.
    for (const auto& [word, expected] : {std::pair{0x00030004, std::pair{3, 4}}, {0, {1, 1}}}) {
        const auto [rank, players] = MatchTableRank::unpack(word);
        EXPECT_EQ(std::pair(rank, players), expected);
    }
}

} // namespace
} // namespace zq
