#pragma once

#include "app/widgets/PagedList.h"

#include <string>

namespace zq {

class Label;
struct MsgGoldDetailLogMsgAck;

/// The centre's Details tab: the changes of the balance, with a picker for the day and one for their kind.
class LedgerTab {
public:
    explicit LedgerTab(Node& panel);

    /// Only empties the list: this release does not ask the server for the ledger.
    void requestDetailsList() { list_.clear(); }
    void responseDetailsList(const MsgGoldDetailLogMsgAck& ack);

private:
    void prepareDatePicker();
    void prepareTypePicker();
    void openPicker(std::string_view picker);
    void closePickers();
    void DateItemTouchEvent(const Label& entry);
    void TypeItemTouchEvent(std::size_t row);
    void chooseDate(const Label& entry);
    void chooseType(std::size_t row);

    Node& panel_;
    PagedList list_;
    std::vector<Label*> dateEntries_, typeEntries_;
    /// The filter of a ledger request.
    std::string CurrentDateSelect_;
    int CurrentTypeSelect_ = 0;
};

} // namespace zq
