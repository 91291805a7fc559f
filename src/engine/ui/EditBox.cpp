/*
 * Edits UTF-8 text with a caret that is counted in characters, not bytes. Typed text, keys,
 * touches and focus change text_ and caret_ and end in moveCaret(), which calls layOut() to
 * rebuild the shown text, the text block and the scroll offset. textPlace(), caretOffset() and
 * indexNear() read those results, so text_ or the style must not change without a new layout.
 * Edits by the user reach the listeners through notify(); setText() tells nobody.
 */
#include "engine/ui/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Canvas.h"

#include <algorithm>
#include <cmath>

namespace zq {
namespace {

constexpr std::string_view kBullet = "•";
constexpr double kBlinkSeconds = 0.53;
constexpr float kCaretWidth = 2;
constexpr Color kAccent = Color::rgb(0xF2C661);

// Turns a character count into a byte offset: 2 characters of "aé" give 1 + 2 = 3 bytes. A count
// past the end gives the size of the text.
std::size_t bytesOf(std::string_view text, std::size_t characters) {
    std::size_t bytes = 0;
    for (; characters > 0 && bytes < text.size(); --characters)
        bytes += utf8::front(text.substr(bytes)).size();
    return bytes;
}

} // namespace

EditBox::EditBox() {
    style_.align = Align::Left;
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
}

std::unique_ptr<Node> EditBox::copy() const {
    auto twin = std::make_unique<EditBox>(*this);
    // The twin starts without focus or listeners, and without a handle to the original's blink
    // timer, which its own moveCaret() would otherwise cancel.
    twin->listeners_.clear();
    twin->editing_ = false;
    twin->blink_ = {};
    return twin;
}

// Takes the text as it is: neither accepts() nor the length limit applies here.
void EditBox::setText(std::string_view text) {
    text_ = text;
    caret_ = utf8::length(text_);
    allSelected_ = false;
    layOut();
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    layOut();
}

void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
    layOut();
}

void EditBox::setPassword(bool hidden) {
    password_ = hidden;
    layOut();
}

void EditBox::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void EditBox::setTextColor(Color color) {
    style_.color = color;
    layOut();
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    layOut();
}

void EditBox::setSkins(Skin normal, Skin focused) {
    skin_ = std::move(normal);
    focusSkin_ = std::move(focused);
    invalidate();
}

void EditBox::setPadding(float padding) {
    padding_ = padding;
    layOut();
}

void EditBox::onEdit(EditEvent event, std::function<void()> listener) {
    listeners_.emplace_back(event, std::move(listener));
}

void EditBox::notify(EditEvent event) {
    // The loop runs over a copy because a listener may call onEdit() and so change the list.
    // removed() is asked before each call, so once a listener has removed the box the others stay
    // silent.
    for (const auto& [wanted, listener] : std::vector(listeners_))
        if (wanted == event && !removed())
            listener();
}

void EditBox::endEditing() {
    if (editing_)
        input().setFocus(nullptr);
}

void EditBox::onExit() {
    // The screen is going: nobody is left to hear of the end.
    auto listeners = std::exchange(listeners_, {});
    endEditing();
    // Put back, so that a box that comes on stage again still has its listeners.
    listeners_ = std::move(listeners);
}

void EditBox::focusChanged(bool focused) {
    // Set before moveCaret(), which reads it to decide whether the caret blinks and whether the
    // text scrolls. On loss of focus the layout returns to the start of the text.
    editing_ = focused;
    moveCaret(utf8::length(text_));
    notify(focused ? EditEvent::Began : EditEvent::Ended);
}

void EditBox::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        const Vec2 point = toLocal(touch.position);
        // The index is found before beginEditing(), because gaining focus moves the caret to the
        // end and may scroll the text away from under the finger. The offset runs down from the
        // top of the text, whereas node coordinates run up.
        const std::size_t index = indexNear({point.x - textPlace().x, textPlace().top() - point.y});
        beginEditing();
        moveCaret(index);
    }
    TextTarget::touched(touch);
}

bool EditBox::accepts(std::string_view character) const {
    const char32_t code = utf8::codePoint(character);
    const bool digit = code >= U'0' && code <= U'9';
    switch (mode_) {
    case InputMode::Numeric:
    case InputMode::Phone: return digit;
    case InputMode::Decimal: return digit || code == U'.';
    // Below the space only a line break passes, and only in MultiLine; above it, DEL and the
    // Unicode replacement character are refused.
    default: return code >= U' ' ? code != U'\uFFFD' && code != 0x7F : code == U'\n' && mode_ == InputMode::MultiLine;
    }
}

std::size_t EditBox::byteOffset(std::size_t characterIndex) const {
    return bytesOf(text_, characterIndex);
}

void EditBox::typed(std::string_view text) {
    const std::string before = text_;
    // A selection is removed whatever is typed; erase() relies on this when it passes empty text.
    // The caret must go to 0 with it, as it is the insertion point below.
    if (allSelected_) {
        text_.clear();
        caret_ = 0;
    }
    // Even "no limit" has one, so that a stray paste cannot stall the screen.
    constexpr std::size_t kMostCharacters = 4096;
    const std::size_t limit = maxLength_ > 0 ? std::min<std::size_t>(maxLength_, kMostCharacters) : kMostCharacters;
    std::string accepted;
    std::size_t added = 0;
    const std::size_t length = utf8::length(text_);
    for (const std::string_view character : utf8::characters(text)) {
        // With a limit of 5 and "abcd" present, pasting "xyz" adds only "x": 4 + 0 is below 5, 4 +
        // 1 is not.
        if (accepts(character) && length + added < limit) {
            accepted += character;
            ++added;
        }
    }
    text_.insert(byteOffset(caret_), accepted);
    moveCaret(caret_ + added);
    if (text_ != before)
        notify(EditEvent::Changed);
}

void EditBox::erase(std::size_t from, std::size_t to) {
    if (allSelected_)
        return typed({});
    // Both ends are cut to the text, so Delete at the end or Backspace at the start removes 0
    // bytes and sends no Changed.
    const std::size_t bytes = byteOffset(to) - byteOffset(from);
    text_.erase(byteOffset(from), bytes);
    moveCaret(from);
    if (bytes > 0)
        notify(EditEvent::Changed);
}

void EditBox::keyPressed(Key key) {
    const std::size_t previous = caret_ > 0 ? caret_ - 1 : 0;
    const auto lineAway = [&](float lines) {
        return indexNear(caretOffset(caret_) + Vec2{0, (lines - 0.5f) * block_.lineHeight()});
    };
    switch (key) {
    case Key::Backspace: return erase(previous, caret_);
    case Key::Delete: return erase(caret_, caret_ + 1);
    case Key::Left: return moveCaret(previous);
    case Key::Right: return moveCaret(caret_ + 1);
    case Key::Up: return moveCaret(lineAway(-1));
    case Key::Down: return moveCaret(lineAway(1));
    case Key::Home: return moveCaret(0);
    // The size in bytes is at least the number of characters, and moveCaret() cuts it to that.
    case Key::End: return moveCaret(text_.size());
    case Key::SelectAll: return change(allSelected_, !text_.empty());
    case Key::Enter:
        if (mode_ == InputMode::MultiLine)
            return typed("\n");
        // Listeners hear Return while the box is still being edited, before the focus goes.
        notify(EditEvent::Return);
        return endEditing();
    case Key::Back:
    case Key::Tab: return;
    }
}

void EditBox::moveCaret(std::size_t index) {
    caret_ = std::min(index, utf8::length(text_));
    allSelected_ = false;
    // Lit at once and with a fresh timer, so the caret stays visible for a full interval after
    // each move instead of vanishing while the user types.
    caretLit_ = true;
    blink_.cancel();
    if (editing_)
        blink_ = every(kBlinkSeconds, [this] { change(caretLit_, !caretLit_); });
    layOut();
}

Rect EditBox::textArea() const {
    return bounds().inset(padding_, mode_ == InputMode::MultiLine ? padding_ / 2 : 0);
}

Rect EditBox::textPlace() const {
    Rect place = block_.placeIn(textArea());
    // Text too wide for the area starts at its left edge whatever the alignment, so that a
    // scroll_.x of 0 shows the beginning.
    if (place.width > textArea().width)
        place.x = textArea().x;
    return {place.x - scroll_.x, place.y + scroll_.y, place.width, place.height};
}

Vec2 EditBox::caretOffset(std::size_t characterIndex) const {
    const std::size_t offset = bytesOf(shownText_, characterIndex);
    const auto& lines = block_.lines();
    if (lines.empty())
        return {};
    // Finds the last line that starts at or before the offset. With lines at 0, 6 and 12, offset 6
    // yields the second, so a caret at a wrap stands at the start of the later line.
    const auto line = std::ranges::upper_bound(lines, offset, {}, &TextBlock::Line::offset) - 1;
    const float x = measureText(std::string_view(line->text).substr(0, offset - line->offset), style_).width;
    return {x, block_.lineHeight() * (line - lines.begin() + 1)};
}

std::size_t EditBox::indexNear(Vec2 offset) const {
    // The block shows the placeholder now, whose characters are no positions in the text.
    if (text_.empty())
        return 0;
    const float lastRow = block_.lines().size() - 1.f;
    const auto& line =
        block_.lines()[static_cast<std::size_t>(std::clamp(offset.y / block_.lineHeight(), 0.f, lastRow))];
    std::size_t index = utf8::length(std::string_view(shownText_).substr(0, line.offset));
    float left = 0;
    for (const std::string_view character : utf8::characters(line.text)) {
        const float right = measureText({line.text.data(), character.data() + character.size()}, style_).width;
        // The nearer edge wins: with characters 10 wide, x = 14 passes the first middle at 5 but
        // not the second at 15, giving index 1.
        if (offset.x < (left + right) / 2)
            break;
        left = right;
        ++index;
    }
    return index;
}

void EditBox::layOut() {
    // One bullet stands for one character, so character indexes fit both strings while byte
    // offsets differ; caretOffset() therefore counts its bytes in shownText_.
    shownText_ = password_ ? std::string() : text_;
    for (std::size_t count = password_ ? utf8::length(text_) : 0; count > 0; --count)
        shownText_ += kBullet;

    const bool multiLine = mode_ == InputMode::MultiLine;
    const Rect area = textArea();
    TextStyle style = style_;
    style.valign = multiLine ? VAlign::Top : VAlign::Center;
    style.overflow = multiLine ? Overflow::Wrap : Overflow::Ellipsis;
    if (text_.empty())
        style.color = placeholderColor_;
    // A single line under edit is laid out without the area's width, so it can outgrow the area
    // and scroll_.x can follow the caret.
    const bool scrollsSideways = !multiLine && !text_.empty() && editing_;
    block_ = TextBlock(text_.empty() ? placeholder_ : shownText_, style, {scrollsSideways ? 0 : area.width, 0});

    // Scroll as little as keeps the caret in view.
    const Vec2 caret = editing_ ? caretOffset(caret_) : Vec2{};
    const auto follow = [](float scroll, float low, float high, float view, float content) {
        // With a view of 100, content of 250 and scroll 0, a caret at 130 scrolls to 30; moving it
        // back to 20 then scrolls to 20. Content shorter than the view makes the last term
        // negative, and the result is 0.
        return std::max(0.f, std::min({std::max(scroll, high - view), low, content - view}));
    };
    scroll_.x = follow(scroll_.x, caret.x, caret.x, area.width, block_.size().width);
    scroll_.y =
        multiLine ? follow(scroll_.y, caret.y - block_.lineHeight(), caret.y, area.height, block_.size().height) : 0;
    invalidate();
}

void EditBox::draw(const Canvas& canvas) const {
    (editing_ && focusSkin_ ? focusSkin_ : skin_).draw(canvas, bounds());
    // Widened by the caret's width, as a caret at the very edge is drawn half outside the text
    // area.
    const Canvas inside = canvas.clipped(textArea().inset(-kCaretWidth, 0));
    const Rect place = textPlace();
    if (allSelected_)
        inside.fill(place, kAccent.withAlpha(90));
    block_.draw(inside, place);
    if (editing_ && caretLit_) {
        const Vec2 foot = caretOffset(caret_);
        // The foot is measured downwards, so it is taken from the top: with the top at 100 and a
        // foot of 20, the caret fills 80 to 100.
        inside.fill({place.x + foot.x - kCaretWidth / 2, place.top() - foot.y, kCaretWidth, block_.lineHeight()},
                    kAccent);
    }
}

} // namespace zq
