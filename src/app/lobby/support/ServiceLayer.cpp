#include "app/lobby/support/ServiceLayer.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/lobby/support/ChatRow.h"
#include "app/msg/LobbyMsgs.h"
#include "app/network/Link.h"
#include "app/network/login_data.h"
#include "app/platform/Platform.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace zq {
namespace {

constexpr std::size_t kMaxRows = 50;
constexpr int kMaxLength = 200;
constexpr int kCooldown = 5;
constexpr double kAnswerSeconds = 8;
constexpr Color kReadyOutline{19, 112, 37};
constexpr Color kCoolingOutline{106, 106, 106};

} // namespace

ServiceLayer::ServiceLayer(int /*hasLogintag*/)
    : ZoomPopup(RESOURCE_FILENAME), input_(get<EditBox>("msg_Input")), list_(get<ListView>("msg_ListView")) {}

void ServiceLayer::onCreate() {
    // Asking refreshes the stored contact, which the start screens fall back on.
    std::ignore = g_gameGlobal->getServiceContact();
    createResoueceBinding({{"btnClose", [this] { close(); }}, {"btn_Send", [this] { send(); }}});
    replaceEditBox2(input_, {.maxLength = kMaxLength, .mode = InputMode::MultiLine});
    input_.setPlaceholder(Language::INPUT_TIP_CUSTOMER);

    listen<CustomerLogAck>(*this, [this](const CustomerLogAck& ack) {
        LoadingView::close();
        showLog(ack);
    });
    listen<CustomerSendMasAck>(*this, [this](const CustomerSendMasAck& ack) {
        LoadingView::close();
        addRow({.createTime = ack.createTime, .content = ack.content, .sendId = ack.sendId});
    });
    showZoom(get("contentBg"));
}

void ServiceLayer::onEnter() {
    if (!g_longConnect)
        return get<Label>("emptyTip/text").setText(Language::SERVICE_OFFLINE);
    LoadingView::open(kAnswerSeconds);
    sendMsg(CustomerLog{});
}

void ServiceLayer::showLog(const CustomerLogAck& ack) {
    list_.removeAllItems();
    get("emptyTip").setVisible(true);

    // The log comes newest first.
    std::vector<const CustomerServiceDetail*> shown;
    for (const CustomerServiceDetail& record : ack.list)
        if (shown.size() < kMaxRows && !record.content.starts_with(login_data::kAttributionPrefix))
            shown.push_back(&record);
    for (auto record = shown.rbegin(); record != shown.rend(); ++record)
        addRow(**record);
}

void ServiceLayer::addRow(const CustomerServiceDetail& record) {
    get("emptyTip").setVisible(false);
    if (const auto rows = list_.items(); rows.size() >= kMaxRows)
        rows.front()->removeFromParent();

    auto row = get(isFromService(record) ? "contentBg/leftmsgItem" : "contentBg/rightmsgItem").clone();
    row->setVisible(true);
    fillChatRow(*row, record);
    list_.pushItem(std::move(row));
    list_.jumpToEnd();
}

void ServiceLayer::send() {
    if (input_.text().empty())
        return ShowToastMsg(Language::INPUT_TIP_CUSTOMER);
    if (!g_longConnect)
        return ShowToastMsg(Language::SERVICE_OFFLINE);
    LoadingView::open(kAnswerSeconds);
    sendMsg(CustomerSendMas{.content = input_.text()});
    startCooldown(kCooldown);
    input_.setText("");
}

void ServiceLayer::startCooldown(int count) {
    auto& btnText = get<Label>("btnText");
    btnText.setOutline(kCoolingOutline, 2);
    get<Button>("btn_Send").setEnabled(false);
    schedulerEntry_ = every(1, [this, &btnText, count]() mutable {
        if (count == 0)
            return endCooldown();
        --count;
        btnText.setText(fmt::format("{}S", count));
        input_.setTouchEnabled(false);
        input_.setPlaceholder(fillText(Language::INPUTBOX_TIP_WAIT, count));
    });
}

void ServiceLayer::endCooldown() {
    schedulerEntry_.cancel();
    auto& btnText = get<Label>("btnText");
    btnText.setText("Submit");
    btnText.setOutline(kReadyOutline, 3);
    get<Button>("btn_Send").setEnabled(true);
    input_.setTouchEnabled(true);
    input_.setPlaceholder(Language::INPUT_TIP_CUSTOMER);
}

void ServiceLayer::copyContact(const std::string& contact) {
    Platform::copyMsgToClipBoard(contact);
    ShowToastMsg(Language::COPY_SUCCEED);
    close();
}

void ServiceLayer::chatInMessenger() {
    Platform::chatInWhatsApp(RejectUnNumChar(g_gameGlobal->getServiceContact().whatsApp));
}

} // namespace zq
