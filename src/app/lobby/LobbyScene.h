#pragma once

#include "app/global/LobbyView.h"
#include "app/update/UpdateQuickCheckTool.h"
#include "packages/mvc/ViewBase.h"

namespace zq {

/// The hub between sign-in and the tables. What it opens by itself is in EntryPopups.h.
class LobbyScene : public ViewBase, public LobbyView {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/HallScene.csb";

    /// Where a button leads. The layout has buttons only for those up to `rummy`.
    enum class Entry {
        setting,
        addCash,
        service,
        mail,
        withdraw,
        kyc,
        rummy,
        bonusTotal,
        trelvane,
        dailyBonus,
        gift,
        joker,
        ak47,
    };

    /// The buttons of a top bar that `sortTopBtns` spaces out; the layout has no such bar.
    struct TopButtons {
        Node &verificationBtn, &helpBtn, &zhanjiBtn, &setBtn;
    };

    LobbyScene() : ViewBase(RESOURCE_FILENAME) {}

    /// The lobby that was built last; null once any lobby has left the stage.
    [[nodiscard]] static LobbyScene* getInstance();
    static void sortTopBtns(const TopButtons& buttons);

    /// Does nothing while the popup of an earlier entry is open.
    void universalTouchEvent(Entry entry);
    /// Opens the room list, or asks for the table at which the player still sits.
    void enterToPlayGame(int gameRule, int gameType);

    void updatePlayerData() override;
    void checkHotUpdate() override;
    void enterGameType(std::optional<int> gameRule = {}, std::optional<int> gameType = {}) override;

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override { checkHotUpdate(); }
    void onExit() override;

    void announceAccountSwitch();
    /// Gives the popup that the entry has opened, if any.
    Node* follow(Entry entry);
    void enterIfOpen(int gameRule);

    Weak<Node> nodeLayer_;
    UpdateQuickCheckTool updateQuickCheckTool_;
};

} // namespace zq
