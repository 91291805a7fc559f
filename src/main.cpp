#include "app/boot/Client.h"
#include "app/global/Config.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// Closes a file on every way out.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

std::string readSettings(const std::string& path) {
    if (path.empty())
        return "{}";
    // Opened without waiting, for a pipe that nobody writes to would hold the start for ever. What was opened, not
    // the name looked up again, must then be a regular file.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat about {};
    if (file.descriptor < 0 || ::fstat(file.descriptor, &about) != 0)
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    if (!S_ISREG(about.st_mode))
        throw std::runtime_error(fmt::format("the settings file {} is not a regular file", path));
    std::string settings(kMostSettingsBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < settings.size()) {
        const ssize_t got = ::read(file.descriptor, settings.data() + filled, settings.size() - filled);
        if (got == 0)
            break;
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    }
    settings.resize(filled);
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
        // Written as far as it goes: fmt::print would throw at an output that nobody reads, and end in an abort.
        // What a file or a server said is written out, not acted on by the terminal.
        const std::string line = fmt::format("zelqorix: {}\n", zq::printable(error.what()));
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 1;
    }
}
