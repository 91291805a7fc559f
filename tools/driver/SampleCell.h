#pragma once

#include "app/legacy/ListItem.h"
#include "engine/ui/Label.h"

namespace zq {

/// A list cell of 240 x 72 that shows a numbered name and has a button, "choose".
class SampleCell : public legacy::ListItem<int> {
public:
    explicit SampleCell(std::string caption = "Table ") : caption_(std::move(caption)) {}

    /// The records 1 to `count`.
    [[nodiscard]] static std::vector<int> records(int count) {
        std::vector<int> numbers;
        for (int number = 1; number <= count; ++number)
            numbers.push_back(number);
        return numbers;
    }

private:
    void onCreate() override { bindWithCSB("kit/SampleCell.csb"); }
    void setView() override { get<Label>("name").setText(caption_ + std::to_string(getData())); }
    void onSelect(bool selected) override { get("selected").setVisible(selected); }

    std::string caption_;
};

} // namespace zq
