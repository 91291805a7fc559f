#pragma once

#include "driver/AppDriver.h"

namespace zq {

/// One screen in one state, filled with sample data.
struct Page {
    std::string name;
    /// Puts it on a fresh app.
    std::function<void(AppDriver&)> build;
};

using Pages = std::vector<Page>;

/// Each pages/XxxPages.cpp defines `void addXxxPages(Pages&)`; the build writes the list that calls them.
[[nodiscard]] Pages allPages();

/// Runs a scene with the plain room, for a popup to open on.
void showRoom(AppDriver& app);
/// A page of what `open` puts on that room.
[[nodiscard]] Page overRoom(std::string name, std::function<void(AppDriver&)> open);

} // namespace zq
