#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

/// The one overlay that blocks the screen while an answer is awaited.
class LoadingView : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_common/csd/LoadingView.csb";

    LoadingView() : ViewBase(RESOURCE_FILENAME) {}

    /// The latest call decides when it closes: after `autoCloseTime` seconds, or, without one, on `close`.
    /// `isNeedShowWindow` reports a time that ran out as a network error.
    static void open(double autoCloseTime = 0, bool isNeedShowWindow = false);
    static void close();
    [[nodiscard]] static bool isOpen();

private:
    Timer timeLimit_;
};

} // namespace zq
