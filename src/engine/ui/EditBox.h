#pragma once

#include "engine/gfx/Skin.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Input.h"

namespace zq {

/// `Numeric` and `Phone` take digits, `Decimal` digits and a point; the others take any text.
enum class InputMode { SingleLine, MultiLine, Numeric, Decimal, Phone, Email };

/// Enter gives `Return` and then `Ended`.
enum class EditEvent { Began, Changed, Ended, Return };

class EditBox : public TextTarget {
public:
    EditBox();

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Neither filtered nor reported as a change.
    void setText(std::string_view text);
    [[nodiscard]] const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    /// In characters; 0 sets no limit.
    [[nodiscard]] int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    [[nodiscard]] InputMode inputMode() const { return mode_; }
    void setInputMode(InputMode mode);
    [[nodiscard]] bool password() const { return password_; }
    void setPassword(bool hidden);

    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setSkins(Skin normal, Skin focused);
    void setPadding(float padding);

    /// Adds a listener; unlike `onClick` it replaces none.
    void onEdit(EditEvent event, std::function<void()> listener);
    [[nodiscard]] bool editing() const { return editing_; }
    void beginEditing() { input().setFocus(this); }
    void endEditing();

    void typed(std::string_view text) override;
    void keyPressed(Key key) override;
    void focusChanged(bool focused) override;

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(const Canvas& canvas) const override;
    void touched(const Touch& touch) override;
    void onResized() override { layOut(); }
    void onExit() override;

private:
    [[nodiscard]] bool accepts(std::string_view character) const;
    [[nodiscard]] std::size_t byteOffset(std::size_t characterIndex) const;
    [[nodiscard]] Rect textArea() const;
    [[nodiscard]] Rect textPlace() const;
    /// The foot of the caret before a character, from the text's upper left corner.
    [[nodiscard]] Vec2 caretOffset(std::size_t characterIndex) const;
    [[nodiscard]] std::size_t indexNear(Vec2 offset) const;
    void erase(std::size_t from, std::size_t to);
    void moveCaret(std::size_t index);
    void layOut();
    void notify(EditEvent event);

    std::string text_, shownText_, placeholder_;
    TextStyle style_;
    Color placeholderColor_ = Color::rgb(0x8779A8);
    Skin skin_, focusSkin_;
    float padding_ = 20;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::SingleLine;
    bool password_ = false;

    TextBlock block_;
    std::size_t caret_ = 0;
    Vec2 scroll_;
    bool editing_ = false;
    bool caretLit_ = false;
    bool allSelected_ = false;
    Timer blink_;
    std::vector<std::pair<EditEvent, std::function<void()>>> listeners_;
};

} // namespace zq
