#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq::legacy {

/// Tells the player that a reward has arrived.
class GetView : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "GetView.csb";

    explicit GetView(int amount = 0) : ViewBase(RESOURCE_FILENAME), amount_(amount) {}

private:
    void onCreate() override;

    int amount_;
};

} // namespace zq::legacy
