#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace zq {

class Button;
class EditBox;
class Node;

/// `Node::find` for a node that may be null.
[[nodiscard]] Node* seekNodeByName(Node* node, std::string_view name);

/// Takes back, with a toast, whatever is typed that leaves the text no number. Deleting is always allowed.
EditBox& setInputNumeric(EditBox& field);

Button& setTitleOffset(Button& button, Vec2 offset);

} // namespace zq
