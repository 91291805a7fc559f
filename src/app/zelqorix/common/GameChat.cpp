/*
 * Fills one list with either the quick texts or the emojis, and sends the number of the entry that
 * is clicked. Both pages start in `openPage`, which empties the shared list, and both kinds of
 * entry end in `chatRequest`, which also closes the panel. The quick texts come up first.
 */
#include "app/zelqorix/common/GameChat.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kEmojiCount = 12;

} // namespace

void GameChat::onCreate() {
    createResoueceBinding({
        {"chatBtn", [this] { systemChat(); }},
        {"expression", [this] { systemExpression(); }},
    });
    getResourceNode()->onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && !get("chatBg").worldBox().contains(touch.position))
            removeFromParent();
    });
    systemChat();
}

ListView& GameChat::openPage(TalkType page) {
    // The open page's own tab is the unavailable one, so it cannot be pressed again.
    setBtnState(get<Button>("chatBtn"), page != TalkType::QuickText);
    setBtnState(get<Button>("expression"), page != TalkType::Expression);
    auto& list = get<ListView>("ListView");
    list.removeAllItems();
    return list;
}

void GameChat::setBtnState(Button& tab, bool available) {
    tab.setTouchEnabled(available);
    tab.setBright(available);
    tab.get("img_1").setVisible(available);
    tab.get("img_2").setVisible(!available);
}

void GameChat::systemChat() {
    ListView& list = openPage(TalkType::QuickText);
    for (int index = 1; index <= std::ssize(quickTexts_); ++index) {
        auto& row = static_cast<Button&>(list.pushClone(get("templates/textRow")));
        row.setName(fmt::format("text_{}", index));
        row.setText(quickTexts_[index - 1]);
        row.onClick([this, index] { chatRequest(TalkType::QuickText, index); });
    }
}

void GameChat::systemExpression() {
    ListView& list = openPage(TalkType::Expression);
    // The count is tested between rows only: with 4 cells a row, 12 emojis take 3 rows. The
    // template needs at least one cell, since only the cells move `index` on.
    for (int index = 1; index <= kEmojiCount;) {
        for (Node* cell : list.pushClone(get("templates/emojiRow")).children()) {
            cell->setName(fmt::format("expression_{}", index));
            // The cell's name doubles as its picture's name, so it has to be set first.
            static_cast<Button*>(cell)->setImage(fmt::format("kw_common/res/chatRes/{}.png", cell->name()));
            cell->onClick([this, index] { chatRequest(TalkType::Expression, index); });
            ++index;
        }
    }
}

void GameChat::chatRequest(TalkType chatType, int index) {
    sendTalk(chatType, index);
    removeFromParent();
}

} // namespace zq
