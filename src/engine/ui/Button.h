#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace zq {

/// Three things are apart: `setTouchEnabled` (touches reach it at all), `setEnabled` (it answers them) and
/// `setBright` (how it looks).
class Button : public Panel {
public:
    static constexpr Color kDisabledText = Color::rgb(0x9A90B0);

    explicit Button(Skin skin = {}, std::optional<Size> size = std::nullopt);

    /// Without these, the normal skin is darkened.
    void setPressedSkin(Skin skin) { pressedSkin_ = std::move(skin); }
    void setDisabledSkin(Skin skin);
    /// One picture for the normal and the pressed look.
    void setImage(std::string_view image);
    /// Whether it shrinks a little under the finger.
    void setPressedZoom(bool zooms) { zooms_ = zooms; }

    /// The caption, which shrinks to fit the button.
    [[nodiscard]] Label& title();
    [[nodiscard]] std::string text() const;
    void setText(std::string_view text) { title().setText(text); }
    void setTextColors(Color normal, Color disabled);
    /// The colour that the caption has in the present look, for a label of the button's own to follow.
    [[nodiscard]] Color captionColor() const { return bright_ ? textColor_ : disabledTextColor_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Sets the look to match.
    void setEnabled(bool enabled);
    [[nodiscard]] bool bright() const { return bright_; }
    void setBright(bool bright);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Button>(*this); }
    void draw(const Canvas& canvas) const override;
    void touched(const Touch& touch) override;
    void onExit() override { setPressed(false); }

private:
    void setPressed(bool pressed);
    void colorTitle();

    Skin pressedSkin_, disabledSkin_;
    Color textColor_ = TextStyle{}.color;
    Color disabledTextColor_ = kDisabledText;
    bool zooms_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

} // namespace zq
