#pragma once

#include "engine/scene/Node.h"

namespace zq::legacy {

/// What a list needs of a cell, whatever its record.
class ListCell : public Node {
public:
    using EventCallback = std::function<void(ListCell& cell, Node& sender)>;

    [[nodiscard]] bool getSelected() const { return isSelected_; }
    void setSelected(bool selected);
    /// The position in the list, from 1.
    [[nodiscard]] int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }
    void onEventCallback(Node& sender);

    void bindWithCSB(std::string_view layoutFile);
    /// The cell takes the node's size and reports the clicks of every button in it.
    void bindWithNode(std::unique_ptr<Node> node);
    /// The bound node; null before there is one.
    [[nodiscard]] Node* ui() const { return ui_.get(); }

protected:
    virtual void onSelect(bool /*selected*/) {}

private:
    void reportClicks(Node& node);

    bool isSelected_ = false;
    int index_ = 0;
    Handler<ListCell&, Node&> eventCallback_;
    Weak<Node> ui_;
};

/// The base of a cell class, which binds its layout in `onCreate` and draws its record in `setView`.
template <class Data>
class ListItem : public ListCell {
public:
    using Record = Data;

    [[nodiscard]] const Record& getData() const { return data_; }
    void setData(Record data) {
        data_ = std::move(data);
        setView();
        setSelected(getSelected());
    }

protected:
    virtual void setView() {}

private:
    Record data_{};
};

} // namespace zq::legacy
