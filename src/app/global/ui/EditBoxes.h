#pragma once

#include "engine/ui/EditBox.h"

namespace zq {

class Label;

/// What is not given stays as the layout has it.
struct EditBoxOptions {
    std::optional<int> maxLength;
    std::optional<InputMode> mode;
    std::optional<bool> password;
    std::function<void()> onEnded;
};

/// Readies a layout's box for a form: when editing ends it keeps only what `RejectChinese` keeps.
EditBox& replaceEditBox(EditBox& box, EditBoxOptions options = {});
/// The same, but the text stays as typed.
EditBox& replaceEditBox2(EditBox& box, EditBoxOptions options = {});

/// An invisible box whose text a label shows. Copies refer to the same two nodes.
class Textarea {
public:
    Textarea(Label& display, EditBox& box);

    [[nodiscard]] std::string getString() const;
    void setString(std::string_view text) const;
    [[nodiscard]] Color getTextColor() const;
    void setTextColor(Color color) const;
    /// Shows a hint in the label.
    void setPlaceHolder(std::string_view hint) const;
    /// Shows the box's text, or the standard hint when there is none.
    void refresh() const;

private:
    void show(std::string_view text, Color color) const;

    Weak<Label> display_;
    Weak<EditBox> box_;
};

Textarea getTextarea(Label& display, EditBox& box, EditBoxOptions options = {}, std::function<void()> onChanged = {});

} // namespace zq
