#pragma once

#include "engine/ui/ScrollView.h"
#include "packages/mvc/ViewBase.h"

namespace zq {

struct GameGetGoldGameListMsgAck;
struct RoomTier;

/// The table tiers of one game. It sends the join request; the central dispatch opens the table.
class RoomTableView : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/RoomTableView.csb";
    static constexpr int kCash = 1;
    static constexpr int kPractice = 2;

    /// Without one of the four rules the list stays empty.
    explicit RoomTableView(std::optional<int> gameRule = {}, std::optional<int> gameType = {})
        : ViewBase(RESOURCE_FILENAME), gameRule_(gameRule.value_or(0)), gameType_(gameType.value_or(kCash)) {}

private:
    void onCreate() override;
    void onEnter() override { requestTiers(); }
    void onExit() override { setJoinTouchable(true); }

    void chooseType(int gameType);
    void requestTiers();
    void showTiers(const GameGetGoldGameListMsgAck& ack);
    void addRow(const RoomTier& tier);
    void join(int roomID);
    void setJoinTouchable(bool touchable);
    void showRules();

    /// The list's own overlay: the shared one would go with the next message of any kind.
    void showLoading();
    void removeLoading();

    int gameRule_;
    int gameType_;
    Node& typeGroup_ = get("TypeGroup");
    ListView& listview_ = get<ListView>("listview");
    Node& noTablesTip_ = get("noRecordTips");
    const Node* rowTemplate_ = nullptr;
};

} // namespace zq
