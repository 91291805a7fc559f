// Times the frames of the two busiest moments on the software renderer, in CPU time, with the messages that arrive
// taken in inside the frames, as the client does.
#include "DrawCalls.h"

#include "app/global/GameConstant.h"
#include "app/msg/MsgUtil.h"
#include "app/network/LongConn.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/core/Clock.h"
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <ctime>
#include <fmt/core.h>
#include <numeric>

namespace zq {
namespace {

constexpr int kRuns = 5;
constexpr int kChips = 150;
constexpr int kFramesPerBet = 60;
constexpr int kBets = 3;

double millisecondsOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

double mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / times.size();
}

/// What the socket thread hands over: the frame as it came off the wire, decoded on the main thread.
MsgObj onTheWire(const Message& message) {
    return MsgUtil::serializeMsgObg(message, wireSettings(), wallClock().seconds()).value();
}

void takeIn(const MsgObj& frame) {
    if (const auto message = MsgUtil::deSerializeMsgObg(frame, wireSettings()))
        receive(*message);
}

struct Times {
    std::vector<double> logic, whole, bare, cheapest;

    /// `messages` takes in what arrives before the frame of that number.
    void measure(double seconds, const std::function<void(int)>& messages = {}) {
        int frame = 0;
        for (double passed = 0; passed < seconds; passed += Driver::kFrame, ++frame) {
            const double update = millisecondsOf([&] {
                if (messages)
                    messages(frame);
                engine().step(Driver::kFrame);
            });
            // A frame draws only what changed since the one before, so it is timed as it makes the calls that are
            // replayed; keeping them costs the frame a little.
            double drawn = 0;
            const DrawCalls calls = recordDrawCalls([&] { drawn = millisecondsOf([] { engine().draw(); }); });
            whole.push_back(update + drawn);
            logic.push_back(update +
                            millisecondsOf([] { DrawList(*director().stagedScene(), {}, Rect::of(kDesignSize)); }));
            bare.push_back(millisecondsOf(calls.bare));
            cheapest.push_back(millisecondsOf(calls.cheapest));
        }
    }

    void print(std::string_view name) {
        std::ranges::sort(whole);
        const double frame = mean(whole);
        fmt::print("{}, {} frames\n", name, whole.size());
        fmt::print("  {:<42}{:>12.2f} ms\n", "update, messages and traversal", mean(logic));
        fmt::print("  {:<42}{:>12.2f} ms\n", "bare loop over the same sprites", mean(bare));
        fmt::print("  {:<42}{:>12.2f} ms\n", "cheapest: each sprite a plain copy", mean(cheapest));
        fmt::print("  {:<42}{:>12.2f} ms{:>8.2f}x the bare loop{:>8.2f}x the cheapest\n", "whole frame", frame,
                   frame / mean(bare), frame / mean(cheapest));
        fmt::print("  {:<42}{:>12.2f} ms\n\n", "whole frame, p99", whole[whole.size() * 99 / 100]);
    }
};

void dealRummy(Times& times) {
    AppDriver app;
    // The scripted round deals a second after the table opens, inside the timed frames.
    rummy::openScriptedTable();
    app.advance(0.5);
    engine().draw();
    times.measure(3);
}

void betTeenPatti(Times& times) {
    AppDriver app;
    teenpatti::samples::Croupier table(g_gameConstant::GAME_PLAY_RULE_ZQX_TF);
    app.scene();
    receive(table.joinAnswer());
    receive(table.deal());
    app.advance(5);
    int bets = 0;
    const auto nextBet = [&] {
        ++bets;
        return std::pair{onTheWire(table.bet(bets % 5 + 1)), onTheWire(table.turn((bets + 1) % 5 + 1))};
    };
    const auto chips = [&] {
        const Node* chip = app.find<teenpatti::TpChipNode>();
        return chip ? std::ssize(chip->parent()->children()) : 0;
    };
    while (chips() < kChips) {
        const auto [bet, turn] = nextBet();
        takeIn(bet);
        takeIn(turn);
    }
    app.advance(3);
    engine().draw();

    std::vector<std::pair<MsgObj, MsgObj>> arriving;
    for (int bet = 0; bet < kBets; ++bet)
        arriving.push_back(nextBet());
    times.measure(kBets * kFramesPerBet * Driver::kFrame, [&](int frame) {
        if (frame % kFramesPerBet == 0 && frame / kFramesPerBet < kBets) {
            const auto& [bet, turn] = arriving[frame / kFramesPerBet];
            takeIn(bet);
            takeIn(turn);
        }
    });
}

void report(std::string_view name, void (*play)(Times&)) {
    Times times;
    for (int run = 0; run < kRuns; ++run)
        play(times);
    times.print(name);
}

} // namespace
} // namespace zq

int main() {
    zq::report("Rummy table during the deal", zq::dealRummy);
    zq::report("Teen Patti table with 150 chips, bets arriving", zq::betTeenPatti);
}
