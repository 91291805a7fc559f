/*
 * Checks the client's message codec against frames written field by field, as a server would send
 * them. The fixture brings receive(), read() and write() along with the settings they use, and
 * collects the log. Many tests write a message and compare bytes, or read a frame and compare
 * fields. Others feed in damaged frames and expect them to be dropped and logged. The last two
 * check the class registry and the tracker of unanswered requests.
 */
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/MsgUtil.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/msg/ReplayMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/msg/msg_cmd_map.h"
#include "app/msg/msg_map.h"
#include "engine/core/Log.h"
#include "msg/ClientWire.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using test::peer;
using test::WireHeader;
using test::WireWriter;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kParaClass = "com.vorbek.base.domain.SystemConfigPara";
// A class name that the registry does not know.
constexpr std::string_view kUnknownClass = "com.vorbek.base.domain.Prize";

class Codec : public testing::Test, protected test::ClientWire {
protected:
    std::string log;
    // Declared after the log it writes to, so the redirection ends before the string is destroyed.
    Subscription logging = redirectLog([this](std::string_view line) { log += line; });
};

TEST_F(Codec, WritesTheHeaderThenTheBodyWithRoomIdInBoth) {
    // The room id appears twice in the bytes, first as the last field of the header and then as
    // the body. The unused fields stand before it, so the 1 and the 6 mark the first and the last
    // of six. The leading 88 is the length of the whole frame.
    RequestStartGameMsg request{.roomID = 2002};
    request.unused0 = 1;
    request.unused5 = 6;
    const auto frame = MsgUtil::serializeMsgObg(request, settings, 1'700'000'000).value();
    EXPECT_EQ(Bytes(frame.bytes().begin(), frame.bytes().end()), WireWriter()
                                                                     .ints({88, 0, 0xc30003, 0, 0})
                                                                     .text(settings.headerKey)
                                                                     .ints({1, 0, 0, 0, 0, 6, 2002, 2002})
                                                                     .bytes());
    // The time is passed in seconds and stamped in milliseconds.
    EXPECT_EQ(frame.stamp(), 1'700'000'000'000);
}

TEST_F(Codec, KeepsTheBodysRoomId) {
    // The header says room 2048 and the body says 7. The body wins, and afterwards the header
    // reports 7 too.
    const auto message =
        receive(peer<PlayerPokerGameOverAckMsg>({.flag = 0x10, .key = "k", .roomID = 2048}).ints({7}).zeros(17))
            .value();
    EXPECT_EQ(message.as<PlayerPokerGameOverAckMsg>()->roomID, 7);
    EXPECT_EQ(message.header().roomID, 7);
    EXPECT_EQ(message.header().m_flag, 0x10);
    EXPECT_EQ(message.header().m_s_mdkey, "k");
    // Asking for another type than the message holds gives null.
    EXPECT_EQ(message.as<LoginMsgAck>(), nullptr);
}

TEST_F(Codec, WritesTheDeviceRecordOnlyWhenTheHeaderAnnouncesIt) {
    // The value 2 in the header's third unused field announces the record. With 0 the client
    // leaves it out altogether, without even an empty class name.
    for (const int unused2 : {0, 2}) {
        LoginMsg login{
            .account = "asha", .sex = 1, .deviceInfo = {.device_id = "pkg", .channel = 100}, .clientVersion = 105};
        login.unused2 = unused2;
        auto expected = peer<LoginMsg>({.unused = {0, 0, unused2}});
        // Neighbouring fixed fields that are empty are written as one run, since they come out as
        // the same zeros.
        expected.fixedText("asha").fixedText("", 5 * 256).text("").ints({0, 1}).text("");
        if (unused2 == 2)
            expected.text("com.vorbek.base.domain.UpLoadBaseDatas").text("pkg").zeros(7).ints({100}).zeros(4);
        expected.ints({105}).fixedText("", 2 * 256).zeros(5);
        EXPECT_EQ(write(login), expected.frame());
    }
}

TEST_F(Codec, WritesButNeverReadsThePatchRequestsDeviceRecordAndVoiceClips) {
    GetPatchVersionMsg request{.platformType = 2, .deviceInfo = {.device_id = "pkg"}};
    request.unused2 = 2;
    auto patch = peer<GetPatchVersionMsg>({.unused = {0, 0, 2}}).ints({2});
    // The twelve zeros stand for the same fields as the seven, the channel and the four in the
    // test above.
    patch.text("com.vorbek.base.domain.UpLoadBaseDatas").text("pkg").zeros(12);
    EXPECT_EQ(write(request), patch.frame());
    // The bytes of the record are there, yet reading leaves it empty.
    EXPECT_EQ(read<GetPatchVersionMsg>(patch).deviceInfo.device_id, "");

    const auto chat = [](int type) { return peer<TalkingInGameMsg>().ints({0, 0, type, 0}).fixedText("", 2048); };
    EXPECT_EQ(write(TalkingInGameMsg{.msgType = 2, .audio = "clip"}), chat(2).frame());
    // Only type 3 carries the clip, as raw bytes without a length before them.
    EXPECT_EQ(write(TalkingInGameMsg{.msgType = 3, .audio = "clip"}), chat(3).raw("clip").frame());
    EXPECT_EQ(read<TalkingInGameMsg>(chat(3).raw("clip")).audio, "");
}

WireWriter loginAnswer(bool withAgentFields) {
    auto frame = peer<LoginMsgAck>().text("com.vorbek.base.domain.Player");
    frame.text("id").fixedText("asha").text("").text("Asha").text("").ints({3, 125000}).zeros(15);
    // The 2 counts the items that follow as pairs, (10, 1) and (11, 5), so the second item has the
    // number 5.
    frame.ints({4711}).float32(0.5f).ints({2, 10, 1, 11, 5}).zeros(2).byte(0x2d).zeros(3);
    if (withAgentFields)
        frame.ints({654321, 21});
    frame.text("pkg").text("").ints({0, 9});
    frame.ints({1}).zeros(10).list(1, kParaClass).ints({80052, 0, 100, 5000, 0, 0, 0, 1}).text("{}");
    return frame.zeros(8).ints({2});
}

TEST_F(Codec, ReadsAndWritesALoginAnswer) {
    const auto ack = read<LoginMsgAck>(loginAnswer(true));
    const GamePlayerVO& player = ack.player.value();
    EXPECT_EQ(player.account, "asha");
    EXPECT_EQ(player.gold, 125000);
    EXPECT_EQ(player.playerIndex, 4711);
    EXPECT_EQ(player.player_items.at(1).itemNum, 5);
    EXPECT_EQ(ack.result, 1);
    EXPECT_EQ(ack.clientParma.at(0).pro_2, 5000);
    EXPECT_EQ(ack.playerType, 2);
    // Writing it back must give the same bytes, which also covers the fields not looked at above.
    EXPECT_EQ(write(ack), loginAnswer(true).frame());
}

TEST_F(Codec, PayBackSettingsGovernTheAgentFields) {
    // The first setting decides whether the two fields are in the frame at all, the second whether
    // their values are kept. When supported but not open, they are read past and come out as 0.
    const struct {
        bool supported, open;
        int inviteCode, agentLevel;
    } cases[] = {{true, true, 654321, 21}, {true, false, 0, 0}, {false, true, 0, 0}};
    for (const auto& c : cases) {
        settings = {.G_SERVER_SUPPORT_PAY_BACK = c.supported, .G_OPEN_PAY_BACK = c.open};
        const auto player = read<LoginMsgAck>(loginAnswer(c.supported)).player.value();
        EXPECT_EQ(player.inviteCode, c.inviteCode);
        EXPECT_EQ(player.agentLevel, c.agentLevel);
        // This field follows the agent fields, so it shows that the reader did not lose its place.
        EXPECT_EQ(player.chargeCount, 9);
    }
}

TEST_F(Codec, AnEmptyClassNameIsAnAbsentRecord) {
    // The result comes directly after the empty name, without any bytes for the player. Writing
    // the answer back gives the empty name again.
    const auto refusal = peer<LoginMsgAck>().text("").ints({1005}).zeros(20);
    const auto ack = read<LoginMsgAck>(refusal);
    EXPECT_FALSE(ack.player);
    EXPECT_EQ(ack.result, 1005);
    EXPECT_EQ(write(ack), refusal.frame());
}

TEST_F(Codec, ReadsATurnNotice) {
    // The first unused field holds the round: 0x0305 has 3 in the high byte and 5 in the low one,
    // which means round 3 of 5. In the body, each list starts with its count, so 2, 273, 276 are
    // two operations.
    auto frame = WireWriter(0xc30061, {.unused = {0x0305}}).ints({0, 2, 30, 0, 0x1d, 0, 1});
    frame.ints({2}).byte(0x31).byte(0x41).zeros(4).ints({2, 273, 276}).zeros(5).text("49-50-51=36-37");
    const auto notice = read<PlayerOperationNotifyMsg>(frame);
    EXPECT_THAT(notice.tingList, ElementsAre(0x31, 0x41));
    EXPECT_TRUE(notice.operationList().contains(276));
    EXPECT_FALSE(notice.operationList().contains(272));
    EXPECT_EQ(notice.handLinkCards, "49-50-51=36-37");
    EXPECT_EQ(RoundCounter::unpack(notice.unused0).current, 3);
    EXPECT_EQ(RoundCounter::unpack(notice.unused0).total, 5);
}

TEST_F(Codec, ACloseSummaryNamesTheRichestSeats) {
    const auto winners = [this](std::vector<Amount> golds) {
        // The 9 put in here must not come back, because the winners are worked out from the gold.
        VipRoomCloseMsg summary{.winPos = {9}};
        for (int seat = 0; const Amount gold : golds)
            summary.players.push_back({.gold = gold, .tablePos = seat++});
        return MsgUtil::deSerializeMsgObg(MsgObj(write(summary)), settings).value().as<VipRoomCloseMsg>()->winPos;
    };
    // Seats 1 and 2 share the highest amount, so both are named. Below, the highest amount is 0,
    // and nobody wins.
    EXPECT_THAT(winners({300, 500, 500}), ElementsAre(1, 2));
    EXPECT_THAT(winners({0, -100}), ElementsAre());
}

TEST_F(Codec, AReplayComesFromItsCompressedBlock) {
    const auto start = [] { return peer<GetPlayerGameLogMsg>().ints({1}).text("outer").text("date").text("share"); };
    const auto replay =
        read<GetPlayerGameLogMsg>(start().zipped(WireWriter().text("inner").ints({4, 8}).zeros(10).bytes()));
    EXPECT_EQ(replay.gameTableID, "inner");
    EXPECT_EQ(replay.handsTotal, 8);
    EXPECT_EQ(replay.shareId, "share");

    // A frame that ends before the block is still read and keeps the outer id. Written again, it
    // gets no compressed block, only the raw size of 5 between two zeros.
    auto bare = read<GetPlayerGameLogMsg>(start());
    EXPECT_EQ(bare.gameTableID, "outer");
    bare.rawLogSize = 5;
    EXPECT_EQ(write(bare), start().ints({0, 5, 0}).frame());

    // The block inflates well but ends in the middle of its fields, so the whole message is
    // dropped.
    EXPECT_FALSE(receive(start().zipped(WireWriter().text("cut short").bytes())));
}

TEST_F(Codec, ACommandWithoutAClassArrivesAlone) {
    // One command is known by name but has no class, the other is not known at all and is logged
    // by its number in hex. Both still arrive with their command, but with no body they cannot be
    // written.
    for (const auto& [cmd, label] :
         {std::pair{Cmd::MSG_GAME_OTHERLOGIN_ACK, "MSG_GAME_OTHERLOGIN_ACK"}, {Cmd{0xc3fffe}, "C3FFFE"}}) {
        const auto message = receive(WireWriter(static_cast<int>(cmd))).value();
        EXPECT_EQ(message.cmd(), cmd);
        EXPECT_FALSE(message.hasBody());
        EXPECT_THAT(log, HasSubstr(std::string("no msg ") + label));
        EXPECT_EQ(write(message), Bytes{});
    }
}

TEST_F(Codec, AListThatCannotBeUsedReadsAsEmptyWhereNothingIsLost) {
    // A negative count and a list of an unknown class both read as empty here, where no field that
    // matters comes after the list.
    for (const auto& frame :
         {peer<GetGlobalConfigsMsgAck>().ints({-3}), peer<GetGlobalConfigsMsgAck>().list(2, kUnknownClass).zeros(6)})
        EXPECT_TRUE(read<GetGlobalConfigsMsgAck>(frame).clientParma.empty());
    EXPECT_THAT(log, HasSubstr(kUnknownClass));

    // The rows are of a known class, though not the one this list holds. The reader can therefore
    // step over them and still find the 77 in the list behind.
    const auto otherClass = peer<VipRoomCloseMsg>().zeros(2).list(1, kParaClass).zeros(9).ints({1, 77});
    EXPECT_TRUE(read<VipRoomCloseMsg>(otherClass).players.empty());
    EXPECT_THAT(read<VipRoomCloseMsg>(otherClass).flowerNumsList, ElementsAre(77));
}

/// A list of private-room records in which each holds the next in its own list.
WireWriter nestedRecords(int depth) {
    auto frame = peer<GetVipRoomListMsgAck>();
    for (int level = 0; level < depth; ++level)
        frame.list(1, "com.vorbek.base.domain.VipRoomRecord").zeros(20);
    // The zeros close the innermost list and fill the fields behind the list of each level and of
    // the message: 1 + 4 * 3 + 2 = 15 for a depth of 3.
    return frame.zeros(1 + 4 * depth + 2);
}

TEST_F(Codec, DropsAndLogsHostileMessages) {
    constexpr int kHuge = 0x7fffffff;
    // A modest depth is accepted, so the last case below fails because of its depth and not
    // because of its layout.
    ASSERT_TRUE(receive(nestedRecords(3)));
    // The counts are chosen to defeat a careless size check: 0x40000001 ints of four bytes come to
    // 4 when the product is cut to 32 bits. After a record or list of an unknown class the size of
    // its contents is unknown, so the fields behind it cannot be found.
    const std::pair<const char*, WireWriter> cases[] = {
        {"huge text", peer<ScrollMsg>().ints({kHuge}).zeros(9)},
        {"negative text", peer<ScrollMsg>().ints({-4}).zeros(9)},
        {"huge int list", peer<NotifyPlayerOperationExMsg>().ints({0x40000001}).zeros(9)},
        {"huge byte list", peer<PokerGameStartMsg>().ints({0, kHuge}).zeros(99)},
        {"huge record list", peer<GetGlobalConfigsMsgAck>().list(kHuge, kParaClass).zeros(9)},
        {"missing rows", peer<GetGlobalConfigsMsgAck>().list(2, kParaClass).zeros(9)},
        {"fields after an unknown list", peer<GetVipRoomListMsgAck>().list(1, kUnknownClass).zeros(9)},
        {"fields after an unknown record", peer<LoginMsgAck>().text(kUnknownClass).zeros(99)},
        {"endless nesting", nestedRecords(20'000)},
    };
    for (const auto& [what, frame] : cases) {
        // Emptied so that each case has to log its own complaint.
        log.clear();
        EXPECT_FALSE(receive(frame)) << what;
        EXPECT_THAT(log, HasSubstr("malformed")) << what;
    }
}

TEST_F(Codec, RefusesToWriteWhatDoesNotFit) {
    // The amount goes out as a signed int of four bytes, so 2147483647 is the last that fits and
    // one more is refused.
    EXPECT_NE(write(StartWithdrawMsg{.money = 0x7fffffff}), Bytes{});
    EXPECT_EQ(write(StartWithdrawMsg{.money = 0x80000000}), Bytes{});
    // The text alone is as long as a whole frame may be, which leaves no room for the header.
    EXPECT_EQ(write(CustomerSendMas{.content = std::string(kMaxFrameSize, 'x')}), Bytes{});
    // A list names one class for all its rows, so two different records cannot share it.
    EXPECT_EQ(write(GetVipRoomListMsgAck{.roomRecords = {CardDown{}, GameRoom{}}}), Bytes{});
}

TEST_F(Codec, TheRegistryFindsAClassByTheNameOfItsStruct) {
    // The name of the struct and the name used in frames differ, yet both must lead to the same
    // entry. LoginMsg is found by its struct's name and by its command.
    EXPECT_EQ(msg_map::getMsgByClass("GamePlayerVO"), msg_map::getMsgByClassName("com.vorbek.base.domain.Player"));
    EXPECT_EQ(msg_map::getMsgByClass("LoginMsg"), msg_map::getMsgByCmd(Cmd::MSG_GAME_LOGIN));
    // Checked before the lookup that fails, so it speaks for the successful ones only.
    EXPECT_EQ(log, "");
    EXPECT_EQ(msg_map::getMsgByClass("Prize"), nullptr);
}

TEST(RequestTracker, KeepsRequestsUntilTheirAnswer) {
    msg_cmd_map tracker;
    for (const auto& request : std::initializer_list<Message>{LoginMsg{}, HeartBeatingAckMsg{}, RequestStartGameMsg{},
                                                              EnterVipRoomMsg{}, PlayerGameOpertaionMsg{}})
        tracker.request(request);
    // The answer settles the request to start a game. Of the five messages two are then pending,
    // the game operation that was sent last and the login that was sent first. The heartbeat is
    // not among them.
    tracker.recive(Cmd::MSG_GAME_START_GAME_REQUEST_ACK);

    const auto pending = tracker.getFailMsg();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].answer, Cmd::MSG_GAME_GAME_OPERTAION_ACK);
    EXPECT_EQ(pending[1].request.cmd(), Cmd::MSG_GAME_LOGIN);
}

} // namespace
} // namespace zq
