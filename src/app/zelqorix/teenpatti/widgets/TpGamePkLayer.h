#pragma once

#include "app/msg/Records.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq::teenpatti {

/// Asks the local player to agree to a side show. The chosen callback runs once the popup has zoomed out.
class TpGamePkLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpPkNode.csb";

    TpGamePkLayer(const SimplePlayer& attackPyUserInfo, std::function<void()> agreeCallback,
                  std::function<void()> refuseCallback);

private:
    void btnEvent(std::function<void()> answer);
    void onClosed() override;

    std::function<void()> answer_;
};

} // namespace zq::teenpatti
