#include "app/boot/Client.h"
#include "app/global/Config.h"
#include "engine/Engine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>

namespace zq {
namespace {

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
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::string settings(std::istreambuf_iterator<char>(file), {});
    // A mistake is reported before a window opens.
    [[maybe_unused]] const Config checked(settings);
    return settings;
}

int runClient(int argc, char** argv) {
    CLI::App cli("Zelqorix: Rummy and Teen Patti.");
    std::string dataDir, settingsFile;
    cli.add_option("--data-dir", dataDir, "Where saved data and downloads are kept")->type_name("DIR");
    cli.add_option("--settings", settingsFile, "A JSON object that overrides the build settings")->type_name("FILE");
    cli.set_version_flag("--version", "Zelqorix " + Config().versionLabel());
    CLI11_PARSE(cli, argc, argv);

    const std::string settings = readSettings(settingsFile);
    Engine engine({.writablePath = dataDir.empty() ? defaultDataDir() : dataDir});
    const Client client(settings);
    engine.run([&] { client.betweenFrames(); });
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
