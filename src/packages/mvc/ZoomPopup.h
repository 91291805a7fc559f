#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

/// A view whose background zooms in when it opens and out when it closes.
class ZoomPopup : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Zooms out what `showZoom` zoomed in, calls `onClosed` and removes the popup. Takes no more touches meanwhile.
    void close();

    void showZoom(Node& background);
    static void closeZoom(Node& background, std::function<void()> callback = {});

protected:
    virtual void onClosed() {}

private:
    Weak<Node> background_;
    bool closing_ = false;
};

} // namespace zq
