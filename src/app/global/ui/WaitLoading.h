#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

/// A waiting indicator without a time limit, below the popups.
class WaitLoading : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_common/csd/LoadingView.csb";
    static constexpr int kTag = 7475;

    WaitLoading() : ViewBase(RESOURCE_FILENAME) {}
};

void showWaitLoading();
void hideWaitLoading();

} // namespace zq
