/*
 * Holds a list cell's selection and bound layout, and passes button clicks in that layout to one
 * callback together with the cell.
 */
#include "app/legacy/ListItem.h"

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"

namespace zq::legacy {

void ListCell::setSelected(bool selected) {
    isSelected_ = selected;
    // Called even when the flag is unchanged; `setData` relies on this to redraw the selection
    // after a new record.
    onSelect(selected);
}

void ListCell::onEventCallback(Node& sender) {
    printLine(sender.name());
    eventCallback_(*this, sender);
}

void ListCell::bindWithCSB(std::string_view layoutFile) {
    bindWithNode(create<Layout>(layoutFile));
}

void ListCell::bindWithNode(std::unique_ptr<Node> node) {
    node->setAnchor({});
    node->setPosition({});
    node->setVisible(true);
    setSize(node->size());
    // Must come before the node is moved into the tree below, which leaves the pointer null.
    reportClicks(*node);
    ui_ = addChild(std::move(node));
}

void ListCell::reportClicks(Node& node) {
    if (dynamic_cast<Button*>(&node))
        node.onClick([this, &node] { onEventCallback(node); });
    for (Node* child : node.children())
        reportClicks(*child);
}

} // namespace zq::legacy
