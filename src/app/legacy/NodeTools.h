#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace zq {
class Animated;
class Node;
} // namespace zq

namespace zq::legacy {

/// The widget takes no touches for a while.
void widgetTouchEnabledDelay(Node& widget, double seconds);

/// Removes the node when the clip that `timeline` is playing has had its time, then calls back.
void autoRemoveCsbAni(Node& node, const Animated& timeline, std::function<void()> callback = {});

/// Shows why a table was dismissed, or how each position voted, in the nodes' "Text" children.
/// The low four bits of `srcData` are the kind; above them come two bits per position, the first position highest.
void analyzeDismissShow(std::uint32_t srcData, Node* summary, const std::map<int, Node*>& players, int seatCount);

} // namespace zq::legacy
