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
/// A frame longer than this misses a 60 Hz screen's refresh.
constexpr double kFrameBudget = 1000.0 / 60;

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
    /// When false, only the whole frame is timed: the cases of other sizes and moments give just that.
    bool detailed = true;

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
            if (!detailed)
                continue;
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

    /// One line: the mean, the p99 and the share of frames that miss the refresh.
    void printRow(std::string_view name) {
        std::ranges::sort(whole);
        const auto late = std::ranges::count_if(whole, [](double time) { return time > kFrameBudget; });
        fmt::print("  {:<44}{:>6} {:>9.2f} {:>9.2f} {:>10.1f} %\n", name, whole.size(), mean(whole),
                   whole[whole.size() * 99 / 100], 100.0 * late / whole.size());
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

enum class Ending { Bets, Payout, ShowAndPayout };

/// A table of five whose pot holds 150 chips; then three bets arrive, or the pot goes to its winner, after a show of
/// the last two hands or without.
void fullPot(Times& times, Size size, Ending ending) {
    AppDriver app("{}", {.frameSize = size});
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

    if (ending != Ending::Bets) {
        // As a recorded round has them: the show a moment before the win, which lasts as long.
        const bool show = ending == Ending::ShowAndPayout;
        const MsgObj shown = onTheWire(table.show(1, 5, 1));
        const MsgObj settle = onTheWire(table.settle({1}));
        constexpr int kSettleFrame = 6;
        constexpr double kPayoutSeconds = 3.8;
        return times.measure(kPayoutSeconds + (show ? kSettleFrame * Driver::kFrame : 0), [&](int frame) {
            if (show && frame == 0)
                takeIn(shown);
            if (frame == (show ? kSettleFrame : 0))
                takeIn(settle);
        });
    }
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

void betTeenPatti(Times& times, Size size = kDesignSize) {
    fullPot(times, size, Ending::Bets);
}

void report(std::string_view name, void (*play)(Times&)) {
    Times times;
    for (int run = 0; run < kRuns; ++run)
        play(times);
    times.print(name);
}

/// A table of five that has just sat down, its countdown running.
teenpatti::samples::Croupier sitDown(AppDriver& app) {
    teenpatti::samples::Croupier table(g_gameConstant::GAME_PLAY_RULE_ZQX_TF);
    app.scene();
    receive(table.joinAnswer());
    receive(table.countdown(3400));
    app.advance(1);
    engine().draw();
    return table;
}

/// The cards fly to five seats and the boots to the pot.
void dealTeenPatti(Times& times, Size size) {
    AppDriver app("{}", {.frameSize = size});
    teenpatti::samples::Croupier table = sitDown(app);
    const MsgObj deal = onTheWire(table.deal());
    std::vector<MsgObj> boots;
    for (int seat = 1; seat <= 5; ++seat)
        boots.push_back(onTheWire(table.boot(seat)));
    // As in a recorded round: the boots come a moment after the deal.
    constexpr int kBootsFrame = 21;
    times.measure(3, [&](int frame) {
        if (frame == 0)
            takeIn(deal);
        if (frame == kBootsFrame)
            std::ranges::for_each(boots, takeIn);
    });
}

/// The pot of 150 chips goes to its winner.
void payTeenPatti(Times& times, Size size) {
    fullPot(times, size, Ending::Payout);
}

/// The last two hands are shown, then the pot of 150 chips goes to the winner.
void showAndPay(Times& times, Size size) {
    fullPot(times, size, Ending::ShowAndPayout);
}

/// The recorded round from its moment `from` (from the countdown when empty) to its end, each message in the frame that
/// it comes in.
void playRecordedRound(Times& times, Size size, std::string_view from) {
    AppDriver app("{}", {.frameSize = size});
    constexpr int kRule = g_gameConstant::GAME_PLAY_RULE_ZQX_TF;
    app.scene();
    receive(teenpatti::samples::Croupier(kRule).joinAnswer());
    app.advance(1);
    const std::vector<teenpatti::samples::Moment> round = teenpatti::samples::recordedRound(kRule);
    auto moment = round.begin();
    for (; !from.empty() && moment->name != from; ++moment) {
        receive(moment->message);
        app.advance(moment->pause);
    }
    engine().draw();
    std::vector<std::pair<int, MsgObj>> arriving;
    double at = 0;
    for (; moment != round.end(); ++moment) {
        arriving.emplace_back(static_cast<int>(at / Driver::kFrame), onTheWire(moment->message));
        at += moment->pause;
    }
    std::size_t next = 0;
    times.measure(at, [&](int frame) {
        for (; next < arriving.size() && arriving[next].first <= frame; ++next)
            takeIn(arriving[next].second);
    });
}

void playTeenPattiRound(Times& times, Size size) {
    playRecordedRound(times, size, {});
}

void playWinPhase(Times& times, Size size) {
    playRecordedRound(times, size, "win");
}

struct Case {
    std::string_view name;
    void (*play)(Times&, Size);
    Size size;
    int runs = kRuns;
};

/// Only those whose name holds `only`, when it is not empty.
void reportRows(std::initializer_list<Case> cases, std::string_view only) {
    fmt::print("Teen Patti at other sizes and moments, each frame as drawn\n");
    fmt::print("  {:<44}{:>6} {:>9} {:>9} {:>12}\n", "", "frames", "mean ms", "p99 ms", "over 16.7 ms");
    for (const Case& each : cases) {
        if (each.name.find(only) == each.name.npos)
            continue;
        Times times{.detailed = false};
        for (int run = 0; run < each.runs; ++run)
            each.play(times, each.size);
        times.printRow(fmt::format("{}, {}x{}", each.name, each.size.width, each.size.height));
    }
}

} // namespace
} // namespace zq

// Usage: frame_times [NAME], NAME a part of the names of the cases at other sizes and moments to time alone.
int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only.empty()) {
        zq::report("Rummy table during the deal", zq::dealRummy);
        zq::report("Teen Patti table with 150 chips, bets arriving", [](zq::Times& times) { zq::betTeenPatti(times); });
    }
    using zq::Size;
    constexpr Size kHd{1920, 1080}, kWide{2340, 1080}, kUhd{3840, 2160};
    // A round is long enough to be timed once.
    zq::reportRows(
        {
            {"150 chips, bets arriving", zq::betTeenPatti, kHd},
            {"150 chips, bets arriving", zq::betTeenPatti, kWide},
            {"deal to five seats", zq::dealTeenPatti, zq::kDesignSize},
            {"deal to five seats", zq::dealTeenPatti, kHd},
            {"payout of a 150-chip pot", zq::payTeenPatti, zq::kDesignSize},
            {"payout of a 150-chip pot", zq::payTeenPatti, kHd},
            {"payout of a 150-chip pot", zq::payTeenPatti, kUhd},
            {"show and payout of a 150-chip pot", zq::showAndPay, zq::kDesignSize},
            {"show and payout of a 150-chip pot", zq::showAndPay, kHd},
            {"recorded round", zq::playTeenPattiRound, zq::kDesignSize, 1},
            {"recorded round", zq::playTeenPattiRound, kHd, 1},
            {"recorded round, its win phase", zq::playWinPhase, zq::kDesignSize},
            {"recorded round, its win phase", zq::playWinPhase, kHd},
        },
        only);
}
