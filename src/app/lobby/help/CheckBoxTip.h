#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

/// A tip with a "do not remind me" box, whose state nothing stores.
class CheckBoxTip : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "CheckBoxTip.csb";

    explicit CheckBoxTip(std::string_view tip);

    /// Runs when the tip leaves the stage.
    std::function<void()> onExitCallback;

private:
    void onExit() override;
};

} // namespace zq
