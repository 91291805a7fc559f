/*
 * Checks line breaking, events sent to nodes, and distances against exact results. The line
 * breaker runs first on invented character sizes and then on sizes measured from labels. The event
 * tests share a fixture whose nodes write their names into one list, so the order of that list is
 * the order of delivery.
 */
#include "app/global/ExternalFunc.h"

#include "app/global/EventMgr.h"
#include "driver/AppDriver.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

TEST(ExternalFunc, BreaksLinesByTheWidthOfEachKindOfCharacter) {
    // The first number of a pair is the width: AZ takes 5 + 5 = 10 and just fills a line of 10,
    // while 1*2# takes 3 + 2 + 3 + 2 = 10 and one more digit would pass 12.
    const FontConfig sizes{.upperEnSize{5, 1}, .cnSize{6, 1}, .lowerEnSize{4, 1}, .numSize{3, 1}, .spSize{2, 1}};
    const struct {
        std::string_view text;
        float maxWidth;
        // A newline already in the text does not restart the count and takes up width itself: four
        // digits alone would just fill 12, yet the 4 moves to a new line.
        std::string_view broken;
    } cases[] = {
        {"AZAZA", 10, "AZ\nAZ\nA"},
        {"azaz", 12, "aza\nz"},
        {"1*2#3", 12, "1*2#\n3"},
        {"       ", 12, "      \n "},
        {"网₹网", 12, "网₹\n网"},
        {"1网1", 5, "1\n网\n1"},
        {"12\n34", 12, "12\n3\n4"},
        {"ABCDEF", 0, "ABCDEF"},
        // Characters of two and four bytes, and one that is cut short.
        {"éé😀a", 6, "é\né\n😀\na"},
        {"ab\xE7", 8, "ab\n\xE7"},
    };
    for (const auto& [text, maxWidth, broken] : cases)
        EXPECT_EQ(stringLineFeed(text, sizes, maxWidth), broken);
}

TEST(ExternalFunc, MeasuresEachFontAndSizeAsALabelDoes) {
    Driver driver;
    const auto labelSize = [](std::string_view text, const char* font, float size) {
        return create<Label>(text, TextStyle{.font = font, .fontSize = size})->size();
    };
    EXPECT_EQ(getFontConfig(kRegularFont).upperEnSize, labelSize("A", kRegularFont, 24));
    EXPECT_EQ(getFontConfig(kRegularFont, 60).cnSize, labelSize("网", kRegularFont, 60));
    EXPECT_EQ(getFontConfig(kBoldFont, 60).numSize, labelSize("2", kBoldFont, 60));
    EXPECT_EQ(lineFeedStr("aaa", 2.5f * labelSize("a", kBoldFont, 40).width, kBoldFont, 40), "aa\na");
}

struct CustomEvents : testing::Test {
    Node& listener(Node& parent, const std::string& name) {
        Node& node = parent.add<Node>();
        addCustomEventListener(node, "ping", [this, name](std::string_view event, const std::any& data) {
            EXPECT_EQ(event, "ping");
            EXPECT_EQ(std::any_cast<int>(data), 7);
            heard.push_back(name);
        });
        return node;
    }
    std::vector<std::string> ping() {
        sendCustomEvent("ping", 7);
        // Handing the list over empties it, so the next ping reports its own deliveries alone.
        return std::exchange(heard, {});
    }
    void onBus() { heard.push_back("bus"); }

    AppDriver app;
    std::vector<std::string> heard;
};

TEST_F(CustomEvents, ReachNodesFromFrontToBackAndThenTheBus) {
    // Inside a test, this points to a class derived from the fixture; the cast makes it match the
    // class that onBus belongs to.
    EventMgr->registListener(EventKey<int>{"ping"}, static_cast<CustomEvents*>(this), &CustomEvents::onBus);
    Node& first = listener(app.scene(), "first");
    listener(app.scene(), "hidden").setVisible(false);
    listener(first, "behind").setZ(-1);
    EXPECT_THAT(ping(), ElementsAre("hidden", "first", "behind", "bus"));
    first.setGlobalZ(1);
    EXPECT_THAT(ping(), ElementsAre("first", "behind", "hidden", "bus"));
}

TEST_F(CustomEvents, PauseOffStageAndEndWithTheNode) {
    Node& back = listener(app.scene(), "back");
    director().pushScene(create<Scene>());
    app.advance();
    EXPECT_THAT(ping(), ElementsAre());
    director().popScene();
    app.advance();
    EXPECT_THAT(ping(), ElementsAre("back"));

    const auto listeners = events().listenerCount();
    Node& front = app.scene().add<Node>();
    addCustomEventListener(front, "ping", nullptr);
    // The node in front hears the ping first and removes the other during delivery, so back stays
    // silent. The count falls by one because front's own listeners go too.
    addCustomEventListener(front, "ping", [&](auto&&...) {
        back.removeFromParent();
        front.removeFromParent();
    });
    EXPECT_THAT(ping(), ElementsAre());
    EXPECT_EQ(events().listenerCount(), listeners - 1);
}

TEST_F(CustomEvents, DimOnlyTheSelectedCard) {
    Node& card = app.scene().add<Node>();
    card.setSize({80, 110});
    card.setTag(21);
    addHandCardSelectListener(card);
    sendHandCardSelectEvt(22);
    EXPECT_TRUE(card.children().empty());

    sendHandCardSelectEvt(21);
    const Node& mask = card.get("cd_selectMask");
    EXPECT_EQ(mask.boundingBox(), card.bounds());
    sendHandCardSelectEvt(22);
    EXPECT_FALSE(mask.visible());
    // The mask from the first selection is shown again, not added twice.
    sendHandCardSelectEvt(21);
    EXPECT_TRUE(mask.visible());
    EXPECT_EQ(card.children().size(), 1u);
}

TEST(ExternalFunc, MeasuresAndFormatsDistances) {
    EXPECT_FALSE(isGPSOn({0.05, 0.05}));
    EXPECT_TRUE(isTowGpsOk({19, 72}, {0.05, 0.06}));
    EXPECT_FALSE(isTowGpsOk({19, 72}, {}));

    EXPECT_EQ(getGPSDisTance({19, 72}, {19, 72}), 0);
    // One degree, a sixth of the circle across the pole, and half of it.
    EXPECT_EQ(getGPSDisTance({19, 72}, {20, 72}), 111319);
    // Both points lie 30 degrees from the pole on opposite meridians, so the shortest way is 60
    // degrees of about 111319.49 m.
    EXPECT_EQ(getGPSDisTance({60, 10}, {60, -170}), 6679169);
    EXPECT_EQ(getGPSDisTance({8, 0}, {-8, 180}), 20037508);

    EXPECT_EQ(formatDistanceNum(std::nullopt), "");
    EXPECT_EQ(formatDistanceNum(9999), "9999m");
    EXPECT_EQ(formatDistanceNum(10000), "10km");
    // Metres beyond the last whole kilometre are dropped, not rounded.
    EXPECT_EQ(formatDistanceNum(10999), "10km");
}

} // namespace
} // namespace zq
