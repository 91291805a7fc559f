#pragma once

#include "engine/layout/Animated.h"

namespace zq {

/// The nodes and timelines of a layout file (docs/assets.md). Throws when the file is missing or damaged.
/// A layout without a size of its own is as large as the visible screen and follows it.
class Layout : public Animated {
public:
    explicit Layout(std::string_view file);

    /// Starts decoding the pictures of a layout that is shown next, so that building it waits less.
    static void prefetch(std::string_view file);

private:
    void onScreenResized() override;

    bool fillsScreen_ = false;
};

/// A skeletal animation, whose bones stand around its position. A missing file is reported and shows nothing.
class Skeleton : public Animated {
public:
    explicit Skeleton(std::string_view file, std::string_view atlas = {}, float scale = 1);
};

} // namespace zq
