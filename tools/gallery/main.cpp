/*
 * Shows one named page in a window, or writes pictures of one or many. The options decide which
 * pages match and where each picture goes; render() then builds every page on an app of its own,
 * so nothing carries over between them.
 */
#include "engine/core/Missing.h"
#include "gallery/Pages.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/core.h>

namespace zq {
namespace {

/// Shows a page in a window, or writes its picture. False when it lacks a resource.
bool render(const Page& page, Size size, const std::string& png) {
    AppDriver app("{}", {.frameSize = size, .windowed = png.empty()});
    page.build(app);
    if (png.empty()) {
        engine().run();
        return true;
    }
    app.savePicture(png);
    // Asked only after the page is built and drawn, so that both count.
    for (const std::string& missing : missingResources())
        fmt::print(stderr, "{}: {}\n", page.name, missing);
    return missingResources().empty();
}

int runGallery(int argc, char** argv) {
    CLI::App cli("Shows any screen of Zelqorix, filled with sample data.");
    std::string name, png, folder;
    std::vector<int> size{1280, 720};
    bool list = false;
    cli.add_option("name", name, "The page; with --all, the start of the pages' names");
    cli.add_flag("--list", list, "Print the names of the pages");
    cli.add_option("--png", png, "Write a picture instead of opening a window")->type_name("FILE");
    cli.add_option("--all", folder, "Write a picture of every page")->type_name("DIR");
    cli.add_option("--size", size, "In pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    // On a bad option or --help, this macro prints the text and returns from the function.
    CLI11_PARSE(cli, argc, argv);

    const Size frameSize{static_cast<float>(size[0]), static_cast<float>(size[1])};
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    bool found = false, complete = true;
    for (const Page& page : allPages()) {
        // A single page needs its exact name. With --all or --list the name is a prefix, and an
        // empty one matches every page.
        if (folder.empty() && !list ? page.name != name : !page.name.starts_with(name))
            continue;
        found = true;
        if (list)
            fmt::print("{}\n", page.name);
        else
            complete &= render(page, frameSize, folder.empty() ? png : folder + "/" + page.name + ".png");
    }
    if (!found)
        throw std::runtime_error("no such page; see --list");
    return complete ? 0 : 1;
}

} // namespace
} // namespace zq

// Exit code 1 stands for an exception as well as for a missing resource.
int main(int argc, char** argv) {
    try {
        return zq::runGallery(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
