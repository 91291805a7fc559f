/*
 * Drives a table with sample messages and reads the screen back as compact strings, so that a test
 * compares a line of text instead of walking through nodes. sitDown comes first, then startRound,
 * which deals, takes the boots and empties the record of sent messages; from there hear feeds in
 * what the server says. The reading helpers take a posState from 1 to 5, where 1 is the local
 * player. takeMoves also empties the record, so what it returns is new since the last call or the
 * start of the round.
 */
#pragma once

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/audio/Audio.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

namespace zq::teenpatti {

using namespace g_gameConstant;
using namespace samples;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A table reached through the central dispatch, and a player's eyes for it.
struct TpTableFixture : testing::Test {
    void sitDown(const RequestStartGameMsgAck& ack) {
        app.scene();
        receive(ack);
        app.advance();
    }
    void sitDown(std::vector<int> seats = {1, 2, 3, 4, 5}, int rule = GAME_PLAY_RULE_ZQX_TF) {
        // The croupier is replaced before it makes the join answer, so the later messages of the
        // test come from the same seats and rule.
        table = Croupier(rule, std::move(seats));
        sitDown(table.joinAnswer());
    }
    /// Deals and takes the boots.
    void startRound() {
        // The deal is kept because its playersPos decides who pays: with seats 1, 2 and 3 dealt
        // in, seats 4 and 5 send no boot.
        const PokerGameStartMsg deal = table.deal();
        receive(deal);
        for (int posState = 1; posState <= 5; ++posState)
            if (std::ranges::count(deal.playersPos, posOf(posState)))
                receive(table.boot(posState));
        app.advance(1.1);
        // Cleared last, so that nothing sent during the start of the round turns up in takeMoves.
        wire.clear();
    }
    /// Lets the table react to each message.
    void hear(std::initializer_list<Message> messages, double seconds = 0.2) {
        for (const Message& message : messages) {
            receive(message);
            // Time passes after each message, not once at the end: two messages at 1.5 seconds
            // take three seconds.
            app.advance(seconds);
        }
    }

    /// The operations sent since the last call.
    std::vector<int> takeMoves() {
        std::vector<int> operations;
        for (const auto& move : wire.sent<PlayerTableOperationMsg>())
            operations.push_back(move.operation);
        // Drops the whole record, including messages of other types that the loop above did not
        // collect.
        wire.clear();
        return operations;
    }

    static TpTablePlayerBase& seat(int posState) { return *TpUtils::seat(posState); }

    /// "kw_game/tp/res/bg_blind.png" gives "bg_blind".
    static std::string stem(const Node& parent, std::string_view sprite) {
        const std::string& image = parent.get<Sprite>(sprite).image();
        // In the example the last slash is at 14, so the stem starts at 15 and runs 8 characters
        // to the dot at 23. Without a slash, npos + 1 wraps to 0 and the name is taken from its
        // beginning.
        const auto start = image.rfind('/') + 1;
        return image.substr(start, image.rfind('.') - start);
    }
    /// One letter a card: face Up, face Down, or - for one that is not shown. Empty without a hand.
    static std::string cards(int posState) {
        std::string letters;
        // A seat without a hand ends the loop before its first pass, which gives the empty string.
        for (std::size_t index = 0; seat(posState).handcardNode() && index < 3; ++index) {
            const Node& card = seat(posState).handcardNode()->card(index);
            letters += !card.shown() ? '-' : card.get("img_back").visible() ? 'D' : 'U';
        }
        return letters;
    }
    /// The word or the hand type across a hand.
    static std::string handTag(int posState) {
        // The seat must have a hand here, unlike in cards. A word such as LOSE takes precedence
        // over the hand type when both are visible.
        const Node& hand = *seat(posState).handcardNode();
        if (hand.get("operationImg").visible())
            return hand.get<Label>("operationImg/txt_state").text();
        return hand.get("cardTypeImg").visible() ? stem(hand, "cardTypeImg/txt_state") : "";
    }
    std::string bubble(int posState) {
        const std::string text = "chatTextBg" + std::to_string(posState) + "/text";
        return app.shows(text) ? app.text(text) : "";
    }
    std::string betTag(int posState) {
        const std::string name = "betSp_" + std::to_string(posState);
        // The picture's stem and the amount are joined without a space; a hidden tag gives an
        // empty string.
        return app.shows(name) ? stem(app.scene(), name) + app.get(name).get<BitmapLabel>("nb").text() : "";
    }
    static std::string amountAt(int posState) {
        // The local player's amount sits on a plate of its own, with a different path from that of
        // the other seats.
        const auto plate = posState == 1 ? "img_my/txt_coin" : "head_bg/img_other/txt_coin";
        return seat(posState).headImgView().get<Label>(plate).text();
    }
    static RadialTimer& ring(int posState) { return seat(posState).headImgView().get<RadialTimer>("progressNow"); }
    static bool hasEffect(int posState) { return !seat(posState).headImgView().get("node_amt").children().empty(); }
    static bool ticks() { return audio().isPlaying("sound/countDown.mp3"); }
    std::vector<Node*> chips() { return app.scene().get("panel_bet").children(); }
    /// The gains and losses that float over the table.
    std::vector<std::string> floats() {
        std::vector<std::string> amounts;
        // The figures share their parent with other nodes, so the type picks them out. A figure
        // counts for as long as it is a child, even while hidden.
        for (const Node* node : app.get("gameBase").children())
            if (const auto* label = dynamic_cast<const BitmapLabel*>(node))
                amounts.push_back(label->text());
        return amounts;
    }

    /// The shown row of the action panel: "Pack (Side_Show) Blind 1 [x]Blind 2", with greyed buttons in brackets and
    /// "?" before a row of pre-selects.
    std::string panel() {
        // The pack button stands for the whole panel: while it is hidden there is no row to read.
        if (!app.shows("btn_pack"))
            return "";
        std::string row = app.shows("panel_choice") ? "?" : "";
        for (const auto name : {"btn_pack", "btn_show", "btn_bet1", "btn_bet2"}) {
            const auto& button = app.get<Button>(name);
            std::string word = stem(button, "img").substr(std::string_view("txt_game_").size());
            // The picture's last digit must agree with the button's state, 2 for enabled and 1 for
            // greyed. "txt_game_Side_Show_1" becomes "Side_Show_1" above, and the resize below
            // cuts the digit and its underscore.
            EXPECT_EQ(word.back(), button.enabled() ? '2' : '1');
            word.resize(word.size() - 2);
            if (const auto* amount = button.find<Label>("atxt_coin"))
                word += " " + amount->text();
            // A button may lack the box, hence the pointer. The tick is put in front after the
            // amount was added, which gives "[x]Blind 2".
            if (const auto* box = button.find<CheckBox>("cbox"); box && box->checked())
                word = "[x]" + word;
            // The brackets enclose the amount too. A row that begins with "?" is no longer empty,
            // so its first button is set off by a space.
            row += (row.empty() ? "" : " ") + (button.enabled() ? word : "(" + word + ")");
        }
        return row;
    }

    // Declared before the connection, so it is constructed first and destroyed last.
    AppDriver app;
    RecordingConnection wire;
    // Holds a default table until sitDown is called with seats; the overload that takes a ready
    // answer leaves it as it is.
    Croupier table{GAME_PLAY_RULE_ZQX_TF};
};

} // namespace zq::teenpatti
