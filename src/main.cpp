#include "app/boot/Client.h"
#include "app/global/Config.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Certificates.h"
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

/// An option of the command line, and what its value names.
struct Option {
    const CLI::Option* option;
    std::string_view names;
};

/// Names the first mistake of a command line on one line, as every refusal at start is named, rather than in the
/// parser's two lines and its own exit status.
void refuseMistakes(const CLI::App& cli, std::initializer_list<Option> options, const CLI::ParseError* error) {
    for (const Option& option : options) {
        const std::string name = option.option->get_name();
        // As parsed: a mistake may stop the parser before the values are stored.
        const std::vector<std::string>& values = option.option->results();
        if (values.size() > 1)
            throw std::runtime_error(fmt::format("option {} is given twice", name));
        // The parser names an option whose value is missing first. A value that looks like an option is most likely
        // the next option, its own value forgotten; "./-name" still names a file called so.
        const bool blamed = error && std::string_view(error->what()).starts_with(name + ':');
        if (blamed || (values.size() == 1 && (values[0].empty() || values[0].starts_with('-'))))
            throw std::runtime_error(fmt::format("option {} needs a {}", name, option.names));
    }
    if (!error)
        return;
    if (auto extra = cli.remaining(); !extra.empty()) {
        // After "--" every word is an argument.
        const bool separated = extra.front() == "--" && extra.size() > 1;
        const std::string& first = extra[separated ? 1 : 0];
        throw std::runtime_error(!separated && first.starts_with('-') ? "unknown option " + first
                                                                      : "unexpected argument " + first);
    }
    throw std::runtime_error(error->what());
}

int runClient(int argc, char** argv) {
    outliveOutput();
    CLI::App cli("Zelqorix: Rummy and Teen Patti.");
    std::string dataDir, settingsFile;
    const std::initializer_list<Option> options = {
        {cli.add_option("--data-dir", dataDir, "Where saved data and downloads are kept")->type_name("DIR"), "folder"},
        {cli.add_option("--settings", settingsFile, "A JSON object that overrides the build settings")
             ->type_name("FILE"),
         "file"}};
    cli.set_version_flag("--version", "Zelqorix " + Config().versionLabel());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are what was asked for.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return cli.exit(error);
        refuseMistakes(cli, options, &error);
    }
    refuseMistakes(cli, options, nullptr);

    const std::string settings = readSettings(settingsFile);
    // A pipe that nobody writes would hold the first secure request, and with it the whole client, for ever.
    if (const auto problem = unreadableCertificates())
        throw std::runtime_error(*problem);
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
