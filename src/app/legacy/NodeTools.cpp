/*
 * Small helpers for nodes: a timed block on touches, removal of a node after its clip, and the
 * display of how a table was dismissed. The last one hides all its nodes first and then, by the
 * kind in the low bits, shows either one text in the summary or one vote per player.
 */
#include "app/legacy/NodeTools.h"

#include "engine/layout/Animated.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zq::legacy {
namespace {

enum class Dismissal { ByAdministrator = 2, ByService = 3, ByVote = 5, ByTimeout = 6 };

struct Vote {
    std::string_view text;
    Color outline;
};
// Indexed by the two-bit vote, so the order of the entries is part of the data format.
constexpr Vote kVotes[] = {
    {"未选择", {203, 137, 0}},
    {"申请解散", {105, 141, 200}},
    {"同意", {107, 166, 90}},
    {"拒绝", {240, 19, 86}},
};
constexpr int kKindBits = 4;

/// Null, with the node left hidden, when it has no label.
Label* showText(Node* node, std::string_view text) {
    Label* label = node ? node->child<Label>("Text") : nullptr;
    if (label) {
        label->setText(text);
        node->setVisible(true);
    }
    return label;
}

void showVotes(std::uint64_t votes, const std::map<int, Node*>& players, int seatCount) {
    for (const auto& [position, node] : players) {
        // Positions count from 0. With four seats position 0 is read at shift 6 and position 3 at
        // shift 0. The clamp keeps the shift between 0 and 32, within the 64-bit value.
        const int shift = 2 * std::clamp(seatCount - (position + 1), 0, 16);
        const Vote& vote = kVotes[votes >> shift & 3];
        if (Label* label = showText(node, vote.text)) {
            node->setColor(kWhite);
            label->setTextColor(kWhite);
            label->setOutline(vote.outline, 2);
        }
    }
}

} // namespace

void widgetTouchEnabledDelay(Node& widget, double seconds) {
    // Without a positive time, NaN included, the widget's touch state is left as it was.
    if (widget.removed() || !(seconds > 0))
        return;
    widget.setTouchEnabled(false);
    widget.after(seconds, [&widget] { widget.setTouchEnabled(true); });
}

void autoRemoveCsbAni(Node& node, const Animated& timeline, std::function<void()> callback) {
    const double seconds = timeline.duration() / timeline.speed();
    // A clip without length still goes through the timer, with 0.01 s, so the node is not removed
    // during this call.
    node.after(seconds > 0 ? seconds : 0.01, [&node, callback] {
        node.removeFromParent();
        if (callback)
            callback();
    });
}

void analyzeDismissShow(std::uint32_t srcData, Node* summary, const std::map<int, Node*>& players, int seatCount) {
    if (seatCount <= 0)
        return;
    // Nodes may still show an earlier result; those without a vote or reason to show now must stay
    // hidden.
    for (const auto& [position, node] : players)
        if (node)
            node->setVisible(false);
    if (summary)
        summary->setVisible(false);

    // With two seats 0xB5 is kind 5 with votes 1011 in binary: position 0 has 2, 同意, and position
    // 1 has 3, 拒绝. A kind not listed here shows nothing.
    switch (static_cast<Dismissal>(srcData & 0xF)) {
    case Dismissal::ByAdministrator: showText(summary, "管理员解散"); break;
    case Dismissal::ByService: showText(summary, "客服解散"); break;
    case Dismissal::ByTimeout: showText(summary, "超时解散"); break;
    case Dismissal::ByVote: showVotes(srcData >> kKindBits, players, seatCount); break;
    }
}

} // namespace zq::legacy
