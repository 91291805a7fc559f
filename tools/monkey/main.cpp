#include "engine/core/Missing.h"
#include "gallery/Pages.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace zq {
namespace {

/// A popup is soon closed, so its page is put up anew after so many events.
constexpr int kEventsPerVisit = 40;

/// False when a screen lacked a resource.
bool letLoose(Driver& app, int events, std::uint64_t seed) {
    Monkey monkey(app, seed);
    for (int event = 0; event < events; ++event)
        monkey.act();
    for (const std::string& missing : missingResources())
        fmt::print(stderr, "  {}\n", missing);
    return missingResources().empty();
}

bool visit(const Page& page, int events, std::uint64_t seed) {
    bool complete = true;
    for (; events > 0; events -= kEventsPerVisit, ++seed) {
        // Printed first, so that a crash shows how to repeat it.
        fmt::print(stderr, "--pages {} --seed {}\n", page.name, seed);
        AppDriver app("{}", {.seed = seed});
        page.build(app);
        complete &= letLoose(app, std::min(events, kEventsPerVisit), seed);
    }
    return complete;
}

int runMonkey(int argc, char** argv) {
    CLI::App cli("Taps, drags and types at random through Zelqorix. One seed gives one run.");
    int events = 2000;
    std::uint64_t seed = 1;
    std::optional<std::string> pages;
    cli.add_option("--events", events, "How many, in all or on each page")->capture_default_str();
    cli.add_option("--seed", seed)->capture_default_str();
    cli.add_option("--pages", pages, "Start from each gallery page whose name begins so, or from \"all\"");
    CLI11_PARSE(cli, argc, argv);

    bool complete = true;
    if (pages) {
        for (const Page& page : allPages())
            if (*pages == "all" || page.name.starts_with(*pages))
                complete &= visit(page, events, seed);
    } else {
        ClientDriver client("{}", {.seed = seed});
        complete = letLoose(client, events, seed);
    }
    return complete ? 0 : 1;
}

} // namespace
} // namespace zq

// An exception is left uncaught: the debugger then stops where it was thrown.
int main(int argc, char** argv) {
    return zq::runMonkey(argc, argv);
}
