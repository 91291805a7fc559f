#include "app/boot/Client.h"
#include "app/global/Config.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>

namespace zq {
namespace {

/// A settings file is a few lines; a device that never ends must not be read for ever.
constexpr std::streamsize kMostSettingsBytes = 1 << 20;

// The handler may run on any thread: the flag must be an atomic that takes no lock.
std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int) {
    stopRequested.store(true, std::memory_order_relaxed);
}

extern "C" void ignoreSignal(int) {}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

/// Output to a reader that has gone only fails. A handler rather than SIG_IGN, so that a program that the client
/// starts, such as the browser, gets the usual SIGPIPE back.
void outliveOutput() {
    handle(SIGPIPE, ignoreSignal);
}

/// Ctrl+C, SIGTERM and closing the terminal end the game as closing its window does, also when the shell that started
/// it ignores SIGINT. Under nohup, which ignores SIGHUP, the terminal may close.
void endOnStopSignals() {
    for (const int signal : {SIGINT, SIGTERM})
        handle(signal, requestStop);
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        handle(SIGHUP, requestStop);
}

std::string defaultDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fmt::format("{}/zelqorix", dataHome);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/zelqorix", home);
    throw std::runtime_error("there is no home folder; use --data-dir");
}

std::string readSettings(const std::string& path) {
    if (path.empty())
        return "{}";
    std::ifstream file(path, std::ios::binary);
    std::string settings(kMostSettingsBytes + 1, '\0');
    if (!file || file.read(settings.data(), std::ssize(settings)).bad())
        throw std::runtime_error("cannot read " + path);
    settings.resize(static_cast<std::size_t>(file.gcount()));
    if (std::ssize(settings) > kMostSettingsBytes)
        throw std::runtime_error(fmt::format("the settings file {} is larger than 1 MiB", path));
    // A mistake is reported before a window opens.
    [[maybe_unused]] const Config checked(settings);
    return settings;
}

int runClient(int argc, char** argv) {
    outliveOutput();
    CLI::App cli("Zelqorix: Rummy and Teen Patti.");
    std::string dataDir, settingsFile;
    cli.add_option("--data-dir", dataDir, "Where saved data and downloads are kept")->type_name("DIR");
    cli.add_option("--settings", settingsFile, "A JSON object that overrides the build settings")->type_name("FILE");
    cli.set_version_flag("--version", "Zelqorix " + Config().versionLabel());
    CLI11_PARSE(cli, argc, argv);

    const std::string settings = readSettings(settingsFile);
    const std::string dataFolder = dataDir.empty() ? defaultDataDir() : dataDir;
    // Otherwise the player would learn only later that the settings, accounts and KYC details were never kept.
    if (const auto problem = whyUnwritable(dataFolder))
        throw std::runtime_error(fmt::format("cannot keep data in {}: {}", dataFolder, *problem));

    endOnStopSignals();
    Engine engine({.writablePath = dataFolder});
    const Client client(settings);
    engine.run([&] {
        if (stopRequested.load(std::memory_order_relaxed))
            director().end();
        client.betweenFrames();
    });
    return 0;
}

} // namespace
} // namespace zq

int main(int argc, char** argv) {
    try {
        return zq::runClient(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelqorix: {}\n", error.what());
        return 1;
    }
}
