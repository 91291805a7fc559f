// Times the frames of the two busiest moments on the software renderer, in CPU time.
#include "DrawCalls.h"

#include "app/global/GameConstant.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <ctime>
#include <fmt/core.h>
#include <numeric>

namespace zq {
namespace {

constexpr int kRuns = 5;
constexpr int kChips = 150;

double millisecondsOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

double mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / times.size();
}

struct Times {
    std::vector<double> logic, whole, bare;

    void measure(double seconds) {
        for (double passed = 0; passed < seconds; passed += Driver::kFrame) {
            const double update = millisecondsOf([] { engine().step(Driver::kFrame); });
            whole.push_back(update + millisecondsOf([] { engine().draw(); }));
            logic.push_back(update +
                            millisecondsOf([] { DrawList(*director().stagedScene(), {}, Rect::of(kDesignSize)); }));
            bare.push_back(millisecondsOf(recordDrawCalls([] { engine().draw(); })));
        }
    }

    void print(std::string_view name) {
        std::ranges::sort(whole);
        fmt::print("{}, {} frames\n", name, whole.size());
        fmt::print("  {:<42}{:>12.2f} ms\n", "update and traversal", mean(logic));
        fmt::print("  {:<42}{:>12.2f} ms\n", "bare loop over the same sprites", mean(bare));
        fmt::print("  {:<42}{:>12.2f} ms{:>8.2f}x the time\n", "whole frame", mean(whole), mean(whole) / mean(bare));
        fmt::print("  {:<42}{:>12.2f} ms\n\n", "whole frame, p99", whole[whole.size() * 99 / 100]);
    }
};

void dealRummy(Times& times) {
    AppDriver app;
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
    const auto betNext = [&] {
        receive(table.bet(++bets % 5 + 1));
        receive(table.turn((bets + 1) % 5 + 1));
    };
    const auto chips = [&] {
        const Node* chip = app.find<teenpatti::TpChipNode>();
        return chip ? std::ssize(chip->parent()->children()) : 0;
    };
    while (chips() < kChips)
        betNext();
    app.advance(3);
    engine().draw();
    for (int bet = 0; bet < 3; ++bet) {
        betNext();
        times.measure(1);
    }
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
    zq::report("Teen Patti table with 150 chips", zq::betTeenPatti);
}
