#include "app/lobby/shop/ShopLayer.h"

#include "app/global/Config.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/global/format/Money.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/FillText.h"
#include "app/language/Language.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Json.h"
#include "engine/io/UrlOpener.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zq {
namespace {

/// Taller than the layout, so that a second row of items fits.
constexpr float kPopupHeight = 680;
constexpr int kPayType = 11;
constexpr double kWaitSeconds = 5;
constexpr int kRefusedWithReason = -2;
constexpr int kServiceBusy = -1;

bool isRechargeItem(const ItemBase& item) {
    return item.base_id > 5000 && item.base_id < 6000;
}

bool isPaymentAddress(std::string_view address) {
    const auto hasScheme = [address](const std::string& scheme) { return address.starts_with(scheme + ':'); };
    return address.starts_with("https://") || std::ranges::any_of(g_config->G_PAY_SCHEMES, hasScheme);
}

void requestShopBindInfo() {
    sendMsg(TpReqShopBindInfo{});
}

/// The item whose rewards a free amount earns: the last that it reaches, walking the list in order.
const ItemBase* bracketOf(const std::vector<ItemBase>& items, Amount amount) {
    const ItemBase* bracket = nullptr;
    for (const ItemBase& item : items) {
        if (item.price <= amount)
            bracket = &item;
        if (item.price >= amount)
            break;
    }
    return bracket;
}

std::string withPaise(char sign, Amount amount) {
    return fmt::format("{}{}{}.{:02}", sign, Language::India_Rupee, amount / kRupee, std::abs(amount % kRupee));
}

} // namespace

void ShopLayer::onCreate() {
    ShopBase::onCreate();
    Node& contentBg = get("contentBg");
    contentBg.setSize({contentBg.size().width, kPopupHeight});
    // The point can be typed, or the paise after it would run into the rupees.
    replaceEditBox(cashValue_, {.mode = InputMode::Decimal, .onEnded = [this] { checkAmount(true); }});
    cashValue_.onEdit(EditEvent::Changed, [this] { checkAmount(false); });
    showItems();
    addListeners();
}

void ShopLayer::addListeners() {
    listen<RefreshItemBaseMsgAck>(*this, [this](const RefreshItemBaseMsgAck& ack) { onResponseItems(ack); });
    listen<TpReqShopBindInfoAck>(*this, [this](const TpReqShopBindInfoAck& ack) { onResponseShopBindInfo(ack); });
    listen<RequestBuyDaoJuAck>(*this, [this](const RequestBuyDaoJuAck& ack) { onResponsePurchase(ack); });
    listen<MobileCodeMsgAck>(*this, [](const MobileCodeMsgAck& ack) {
        if (ack.unused5 == purpose::kPayer)
            requestShopBindInfo();
    });
    listen<PlayerGameOpertaionAckMsg>(*this, [this](const PlayerGameOpertaionAckMsg& ack) {
        if (ack.opertaionID == g_gameConstant::GAME_OPERTAION_BUY_ITEM && ack.result == g_gameConstant::CMD_EXE_OK)
            closeH5Layer(true);
    });
    listen(*this, CLOSE_H5_PAYING, [this] { closeH5Layer(true); });
    listen(*this, ENTER_FORE_H5_PAYING, [this] {
        closeH5Layer(false);
        openH5Layer();
    });
}

void ShopLayer::onEnter() {
    sendMsg(RefreshItemBaseMsg{.account = g_gameGlobal->getMyselfInfo().account});
    requestShopBindInfo();
    ShopBase::onEnter();
}

void ShopLayer::onResponseItems(const RefreshItemBaseMsgAck& ack) {
    goldItemList_.clear();
    std::ranges::copy_if(ack.itemList, std::back_inserter(goldItemList_), isRechargeItem);
    showItems();
}

void ShopLayer::showItems() {
    get("noItemTips").setVisible(goldItemList_.empty());
    std::vector<std::optional<Amount>> prices;
    std::ranges::transform(goldItemList_, std::back_inserter(prices), &ItemBase::price);
    buildTiles(prices);
}

void ShopLayer::onItemSelected(int position) {
    ShopBase::onItemSelected(position);
    if (const ItemBase* item = selectedItem())
        get<Label>("totalValue").setText(TransformGold(item->price));
}

const ItemBase* ShopLayer::selectedItem() const {
    const auto index = static_cast<std::size_t>(currentSelectedIndex_ - 1);
    return index < goldItemList_.size() ? &goldItemList_[index] : nullptr;
}

std::int64_t ShopLayer::typedRupees() const {
    // The amount travels as an int.
    return std::min<std::int64_t>(wholeRupees(cashValue_.text()).value_or(0), std::numeric_limits<int>::max());
}

void ShopLayer::checkAmount(bool ended) {
    isCorrect_ = true;
    const auto limits = g_gameGlobal->getRechargeSize();
    std::int64_t rupees = typedRupees();
    if (limits && rupees > limits->max)
        rupees = limits->max;
    else if (!ended)
        return;
    else if (limits && rupees < limits->min)
        rupees = limits->min;
    cashValue_.setText(rupees > 0 ? std::to_string(rupees) : "");
}

void ShopLayer::updateLb() {
    const std::int64_t rupees = typedRupees();
    const ItemBase* bracket = bracketOf(goldItemList_, rupees * kRupee);
    // One percent of a rupee is one hundredth.
    const Amount cashback = bracket ? rupees * bracket->property_2 + rupees * bracket->property_5 : 0;
    const Amount bonus = bracket ? rupees * bracket->property_4 : 0;
    get<Label>("cashbackValue").setText(withPaise('+', cashback));
    get<Label>("txtBonus/bonusValue").setText(withPaise('+', bonus));
    get<Label>("totalValue").setText(withPaise('=', rupees * kRupee + cashback + bonus));
    highlightTile(0);
}

void ShopLayer::onBtnConfirmClick(bool isShow) {
    if (!isSkip && !(payPlayerName_ && payPhone_))
        return openBindPhone(isShow);
    const ItemBase* item = selectedItem();
    // Without limits, nothing fills in an amount field that was left empty.
    if (!item || (isCorrect_ && typedRupees() == 0))
        return ShowToastMsg(Language::CHOOSE_ONEGOODS);
    confirmPurchase(*item);
    isSkip = false;
}

void ShopLayer::confirmPurchase(const ItemBase& item) {
    // Settled now, so that an item list which arrives under the box cannot change what the player agrees to.
    const RequestBuyDaoJu request{
        .itemID = isCorrect_ ? 0 : item.base_id, .payType = kPayType, .amount = isCorrect_ ? typedRupees() : 0};
    const auto buy = [request, position = currentSelectedIndex_] {
        sendMsg(request);
        g_RecordManager->addReportPoint(shopItemBought(position));
        LoadingView::open(kWaitSeconds);
    };
    const std::string shown = isCorrect_ ? std::to_string(request.amount) : TransformGold(item.property_1);
    ShowConfirmCancelBox(fillText(Language::TIPS_RECHARGE, shown), {.confirmFunc = guard(buy), .bCloseBox = true});
}

void ShopLayer::onResponsePurchase(const RequestBuyDaoJuAck& ack) {
    LoadingView::close();
    if (ack.result == kRefusedWithReason)
        return ShowToastMsg(ack.otherstr);
    if (ack.result == kServiceBusy)
        return ShowToastMsg(Language::withdraw_result_6);
    if (!ack.payUrl.empty())
        return startPayment(ack.payUrl);

    if (const auto order = parseJson(ack.otherstr)) {
        if (const std::string address = jsonField<std::string>(*order, "code_url").value_or(""); !address.empty())
            startPayment(address);
    } else if (!ack.otherstr.empty()) {
        ShowToastMsg(ack.otherstr);
    }
}

void ShopLayer::startPayment(std::string address) {
    if (!isPaymentAddress(address))
        return ShowToastMsg(Language::withdraw_result_6);
    PayURL_ = std::move(address);
    openH5Layer();
}

void ShopLayer::openH5Layer() const {
    if (PayURL_)
        urlOpener().open(*PayURL_, g_config->G_PAY_SCHEMES);
}

void ShopLayer::closeH5Layer(bool forgetPayUrl) {
    ShopBase::closeH5Layer(forgetPayUrl);
    if (forgetPayUrl)
        PayURL_.reset();
}

} // namespace zq
