/*
 * Feeds arbitrary bytes to the running client as if a server had sent them. The first byte picks
 * one of four tables, which is joined properly; the rest is cut into frames, and those that decode
 * are dispatched, with engine time passing in between. The seeds are built in the same layout, so
 * run() and frameOf() must agree on it.
 */
#include "fuzz/Targets.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/msg/MsgUtil.h"
#include "app/network/LongConn.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/RummySamples.h"
#include "driver/TeenPattiSamples.h"

#include <algorithm>

namespace zq {
namespace {

using namespace g_gameConstant;

constexpr int kRules[] = {GAME_PLAY_RULE_ZQX_RUMMY, GAME_PLAY_RULE_ZQX_TF, GAME_PLAY_RULE_ZQX_JOKER,
                          GAME_PLAY_RULE_ZQX_AK47};
constexpr Cmd kCommands[] = {
#define ZQ_CMD(key, id) Cmd::key,
#include "app/msg/Commands.def"
#undef ZQ_CMD
};

constexpr double kStep = 0.25;
/// The lowest byte of `m_flag`, which the client ignores, counts the steps that follow a frame.
constexpr std::size_t kPauseByte = 7;
// Also the mask for the pause byte, so it must stay one less than a power of two.
constexpr int kMostSteps = 15;
// Six seconds at kStep, after the last frame.
constexpr int kStepsToPlayOut = 24;

void pause(int steps) {
    for (int step = 0; step < steps; ++step)
        engine().step(kStep);
}

void run(AppDriver& app, std::string_view input) {
    if (input.empty())
        return;
    app.startOver();
    g_gameGlobal->enterLobby();
    // The cast keeps a byte above 127 from turning negative where char is signed. Byte 6 picks 6 %
    // 4 = 2, the joker table.
    const std::size_t table = static_cast<std::uint8_t>(input.front()) % std::size(kRules);
    receive(table == 0 ? rummy::samples::joinAnswer() : teenpatti::samples::Croupier(kRules[table]).joinAnswer());
    pause(1);

    for (input.remove_prefix(1); input.size() > kPauseByte;) {
        const std::size_t announced = MsgObj({input.begin(), input.begin() + 4}).sInt();
        // A frame takes at least eight bytes, even if it announces fewer, so the loop moves on and
        // the pause byte exists. substr() cuts a length that passes the end.
        const std::string_view frame = input.substr(0, std::max(announced, kPauseByte + 1));
        input.remove_prefix(frame.size());
        if (const auto message = MsgUtil::deSerializeMsgObg(MsgObj({frame.begin(), frame.end()}), wireSettings()))
            receive(*message);
        // A frame that did not decode still lets its time pass.
        pause(frame[kPauseByte] & kMostSteps);
    }
    pause(kStepsToPlayOut);
}

// Two seconds become 2 / 0.25 + 1 = 9 steps, and no pause still gives 1; from 3.5 seconds on it is
// 15.
std::string frameOf(const Message& message, double seconds = 2) {
    const MsgObj written = MsgUtil::serializeMsgObg(message, wireSettings(), 0).value();
    std::string frame(written.bytes().begin(), written.bytes().end());
    frame[kPauseByte] = static_cast<char>(std::min<double>(kMostSteps, seconds / kStep + 1));
    return frame;
}

/// Zeros read as empty texts and lists, so this is a sound frame of nearly any command.
std::string blankFrameOf(Cmd cmd) {
    // The header must announce the same length to which the frame is then filled with zeros.
    constexpr int kLength = 640;
    MsgObj header;
    for (const int value : {kLength, 1, static_cast<int>(cmd)})
        header.sInt(value);
    std::string frame(header.bytes().begin(), header.bytes().end());
    frame.resize(kLength);
    return frame;
}

std::vector<std::string> seeds() {
    using namespace rummy::samples;
    const std::string rummyTable(1, 0);
    const std::string moves = frameOf(turnOf(kMyPos)) + frameOf(allow({RUMMY_GAME_OPERATION_DECLARE}));
    std::vector<std::string> inputs = {
        rummyTable + frameOf(dealerDraw()) + frameOf(deal()) + moves + frameOf(result(kMyPos)),
        rummyTable + frameOf(joinAnswer()) + frameOf(snapshot()) + moves + frameOf(result(4)),
    };
    // The character is both the index into kRules and the first byte of the input; 0, rummy, is
    // covered above.
    for (char table = 1; table < std::ssize(kRules); ++table) {
        std::string round(1, table);
        for (const auto& moment : teenpatti::samples::recordedRound(kRules[+table]))
            round += frameOf(moment.message, moment.pause);
        inputs.push_back(round);
        teenpatti::samples::Croupier croupier(kRules[+table]);
        inputs.push_back(table + frameOf(croupier.snapshot(2)) + frameOf(croupier.leaves(3)) +
                         frameOf(croupier.joins(3)));
    }
    // The growing size alternates the first byte between 0 and 1, so blank frames go in turn to
    // the first two tables of kRules.
    for (const Cmd cmd : kCommands)
        inputs.push_back(static_cast<char>(inputs.size() % 2) + blankFrameOf(cmd));
    return inputs;
}

} // namespace

const FuzzTarget kReceivedBytes{"received", run, seeds};

} // namespace zq
