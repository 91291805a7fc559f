#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

class EditBox;

/// The identity form. Its first four texts and the two photos stay on the device; nothing is sent or checked.
class KycLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/KycLayer.csb";

    KycLayer() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    enum class Side { front, back };

    void onCreate() override { initUi(); }
    void initUi();
    void wireDropDown();
    void localSave() const;
    void pickPhoto(Side side);
    void showPhoto(Side side, const std::string& path);
    /// Counted from 1.
    [[nodiscard]] EditBox& field(int number) const;
};

} // namespace zq
