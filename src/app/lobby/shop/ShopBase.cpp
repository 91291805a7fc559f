/*
 * Runs what the recharge shops have in common: the price tiles, the payer's details and the record
 * of the visit. Derived shops supply the prices to `buildTiles`, and a tap on a tile goes through
 * the virtual `onItemSelected`, so they can react to the choice. The payer's labels are filled
 * from two sources, the stored details and the server's answer. Entering and leaving are reported
 * as a pair, with the time of entry kept between them.
 */
#include "app/lobby/shop/ShopBase.h"

#include "app/global/AudioMgr.h"
#include "app/global/EventMgr.h"
#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/global/format/Validators.h"
#include "app/lobby/shop/ShopItem.h"
#include "app/msg/WalletMsgs.h"
#include "app/platform/StatisticsApi.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace zq {
namespace {

constexpr int kTilesPerRow = 4;
/// More rows scroll; a row cut in half would hide its amounts.
constexpr int kRowsInSight = 2;

/// Shrinks the tiles, never grows them, so that whole rows fill the list.
float tileScale(Size list, Size tile, int rows) {
    // At least one row avoids a division by zero, and rows beyond the second are left to
    // scrolling. For a list of 1000 by 400, tiles of 250 by 250 and three rows, the height gives
    // 400 / (2 * 250) = 0.8 and the width gives 1, so the scale is 0.8.
    const int inSight = std::clamp(rows, 1, kRowsInSight);
    return std::min({1.f, list.height / (static_cast<float>(inSight) * tile.height),
                     list.width / (static_cast<float>(kTilesPerRow) * tile.width)});
}

} // namespace

void ShopBase::onCreate() {
    const auto editPayer = [this] { openBindPhone(); };
    createResoueceBinding({
        {"btnClose", [this] { close(); }},
        {"nameBg", editPayer},
        {"phoneNumBg", editPayer},
        {"btnEdit", editPayer},
        {"btnConfirm", [this] { onBtnConfirmClick(true); }},
        {"btnCloseH5", [this] { closeH5Layer(true); }},
    });
    wireExplainPanel();
    showZoom(get("contentBg"));
    StatisticsApi::uploadNormalEvent(StatisticsApi::EVENT_OPEN_SHOP);
}

void ShopBase::wireExplainPanel() {
    Node& panel = get("explainPanel");
    Node& btnHelp = get("btnHelp");
    btnHelp.onClick([&panel] { panel.setVisible(!panel.visible()); });

    // The help button is left out: one tap on it would hide the panel and show it again.
    Node& outside = add<Node>();
    // A tap that closes the panel is not swallowed, so it also reaches what lies beneath.
    outside.setSwallowTouches(false);
    // Takes part only while the panel is open. `panel` and `btnHelp` are references, so the
    // capture binds to the nodes themselves and can be used after this method returns.
    outside.setHitTest([&](Vec2 point) { return panel.visible() && !panel.hit(point) && !btnHelp.hit(point); });
    outside.onClick([&panel] { panel.setVisible(false); });
}

void ShopBase::onEnter() {
    g_RecordManager->addReportPoint(FunnelStep::shopOpened);
    enterTime_ = wallClock().seconds();
}

void ShopBase::onExit() {
    // Without a time of entry there is no visit to measure, and nothing is reported.
    if (enterTime_)
        g_RecordManager->addReportPoint(FunnelStep::shopSeconds, static_cast<int>(wallClock().seconds() - *enterTime_));
}

void ShopBase::buildTiles(const std::vector<std::optional<Amount>>& prices) {
    auto& listview = get<ListView>("ListView");
    listview.removeAllItems();
    // `itemList_` holds plain pointers to tiles that the rows own. It must be emptied along with
    // the list, or `highlightTile` would reach tiles that are gone.
    itemList_.clear();

    // Rounds up: 4 prices make one row and 5 make two.
    const int rows = (static_cast<int>(prices.size()) + kTilesPerRow - 1) / kTilesPerRow;
    Node* row = nullptr;
    for (const std::optional<Amount>& price : prices) {
        const int index = static_cast<int>(itemList_.size());
        const int column = index % kTilesPerRow;
        auto made = create<ShopItem>(index + 1, price);
        // Taken before `made` is moved into the row, as the tile is still placed and wired
        // afterwards.
        ShopItem& tile = *made;
        const float scale = tileScale(listview.size(), tile.size(), rows);
        tile.setScale(scale);
        const Size cell{tile.size().width * scale, tile.size().height * scale};
        // The first tile of each four opens a row, and the next three join it through `row`.
        if (column == 0) {
            // Sized before it joins the list, which places its items by their sizes.
            auto fresh = create<Node>();
            fresh->setSize({listview.size().width, cell.height});
            row = &listview.pushItem(std::move(fresh));
        }
        row->addChild(std::move(made));
        // The row of smaller tiles stays in the middle.
        const float margin = (listview.size().width - kTilesPerRow * cell.width) / 2;
        // The half step gives the middle of the cell. With a list 1000 wide and cells of 200, the
        // margin is 100, so the first tile stands at 200 and the fourth at 800.
        tile.setPosition({margin + cell.width * (static_cast<float>(column) + 0.5f), cell.height / 2});
        tile.get("bg").onClick([this, index] { onItemSelected(index + 1); });
        itemList_.push_back(&tile);
    }
    // Goes through the virtual method, so a derived shop treats the first tile like a tapped one.
    onItemSelected(1);
}

void ShopBase::onItemSelected(int position) {
    currentSelectedIndex_ = position;
    highlightTile(position);
}

void ShopBase::highlightTile(int position) {
    for (ShopItem* tile : itemList_)
        tile->setSelected(tile->tag() == position);
}

void ShopBase::updatelbStr() {
    const PayerDetails payer = PayerDetails::stored();
    // An empty name leaves both labels alone, even if a phone number is stored.
    if (payer.name.empty())
        return;
    get<Label>("nameBg/name").setText(payer.name);
    get<Label>("phoneNumBg/phone").setText(payer.phone);
}

// Each detail is taken on its own, so one that is not bound keeps its earlier value and label. The
// name is filtered before it is kept, so the label and `openBindPhone` use the same text.
void ShopBase::onResponseShopBindInfo(const TpReqShopBindInfoAck& ack) {
    if (isBound(ack.payPlayerName)) {
        payPlayerName_ = RejectChinese(ack.payPlayerName);
        get<Label>("nameBg/name").setText(*payPlayerName_);
    }
    if (isBound(ack.payPhone)) {
        payPhone_ = ack.payPhone;
        get<Label>("phoneNumBg/phone").setText(*payPhone_);
    }
    if (isBound(ack.mailBox))
        mailBox_ = ack.mailBox;
}

void ShopBase::openBindPhone(bool isShow) {
    add<BindPhoneLayer>(BindPhoneParams{BindType::payment, payPlayerName_, isShow, *this});
}

// The argument has no effect here, but the method is virtual and an override receives it.
void ShopBase::closeH5Layer(bool /*forgetPayUrl*/) {
    get("H5Panel").setVisible(false);
    get("H5PanelBottom").setVisible(false);
    g_gameGlobal->setIsPaying(false);
    ResumeAudio();
    refreshLobbyHead();
}

void ShopBase::refreshLobbyHead() {
    EventMgr->dispatch(EventType::ON_PLAYER_INFO_CHANGED);
}

} // namespace zq
