#pragma once

#include "engine/ui/Panel.h"

namespace zq {

class CheckBox : public Panel {
public:
    /// The checked skin is drawn over the other.
    explicit CheckBox(Skin skin = {}, Skin checkedSkin = {});

    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool checked) { change(checked_, checked); }
    /// Only for changes that the user makes.
    void onChanged(std::function<void(bool checked)> callback) { changed_ = std::move(callback); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<CheckBox>(*this); }
    void draw(const Canvas& canvas) const override;
    void touched(const Touch& touch) override;

private:
    Skin checkedSkin_;
    bool checked_ = false;
    Handler<bool> changed_;
};

} // namespace zq
