#pragma once

#include <memory>
#include <optional>

namespace zq {

class Node;

/// The one place that knows which table serves which game rule.
namespace gameEnternce {

/// Makes the rule the session's current one, and gives a new `TableView` for it that is not yet in any scene.
/// Null without a rule and, after a toast, for a rule that has no table.
[[nodiscard]] std::unique_ptr<Node> enterGame(std::optional<int> gameRule);

} // namespace gameEnternce
} // namespace zq
