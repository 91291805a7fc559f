#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// A text to read, which its layout holds. The login scene's links open the web pages instead of these popups.
class DocumentLayer : public ZoomPopup {
public:
    using ZoomPopup::ZoomPopup;

    /// Closes at once, without the zoom.
    void onBackEvent() {
        onPlayTouchedSFX();
        removeFromParent();
    }

private:
    void onCreate() override {
        createResoueceBinding({{"btnClose", [this] { close(); }}});
        showZoom(get("contentBg"));
    }
};

class TandCLayer : public DocumentLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/TandCLayer.csb";

    TandCLayer() : DocumentLayer(RESOURCE_FILENAME) {}
};

class PrivacyPolicyLayer : public DocumentLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/PrivacyPolicyLayer.csb";

    PrivacyPolicyLayer() : DocumentLayer(RESOURCE_FILENAME) {}
};

} // namespace zq
