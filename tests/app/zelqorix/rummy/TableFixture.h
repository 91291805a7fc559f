#pragma once

#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "driver/AppDriver.h"

#include <gmock/gmock.h>

namespace zq::rummy {

/// An app at a bare lobby, and a player's eyes and fingers for the table.
struct TableFixture : testing::Test {
    TableFixture() {
        g_screens->add<ViewBase>(Screens::kLobbyScene);
        g_screens->enterGame = [](int rule) { return create<RmGameBaseView>(rule); };
        g_gameGlobal->enterLobby();
        app.advance();
    }

    [[nodiscard]] bool atLobby() { return app.scene().child("lobbyView") && !RmGameData; }

    /// The cards on screen, from left to right.
    [[nodiscard]] static std::vector<RmCard*> handViews() {
        std::vector<RmCard*> views;
        for (Node* node : RmGameData->HandCards->get("containerCard").children())
            if (auto* card = dynamic_cast<RmCard*>(node))
                views.push_back(card);
        std::ranges::stable_sort(views, {}, [](const RmCard* card) { return card->position().x; });
        return views;
    }
    [[nodiscard]] static Group hand() {
        Group cards;
        std::ranges::transform(handViews(), std::back_inserter(cards), &RmCard::getCardValue);
        return cards;
    }
    /// On the strip of a card that its neighbour leaves free.
    [[nodiscard]] static Vec2 gripOf(std::size_t index) { return handViews().at(index)->worldPosition() - Vec2{40, 0}; }
    /// What a zone's card shows; nothing when it is hidden.
    [[nodiscard]] std::optional<Card> shown(std::string_view zoneCard) {
        const auto& card = app.scene().get<RmCard>(zoneCard);
        return card.shown() ? std::optional(card.getCardValue()) : std::nullopt;
    }

    void dragCard(std::size_t index, std::string_view zone) { app.drag(gripOf(index), app.get(zone).worldPosition()); }

    AppDriver app;
};

} // namespace zq::rummy
