/*
 * Checks the support chat: how the server's log is ordered, filtered and laid out, and how a
 * message is sent. A test opens the layer, answers its log request with entries in newest-first
 * order, and reads the rows back from the list. Sending clears the input, but a row appears only
 * when the acknowledgement arrives. The last test opens the layer without a connection.
 */
#include "app/lobby/support/ServiceLayer.h"

#include "LobbyFixture.h"
#include "app/login/LoginScene.h"
#include "app/msg/LobbyMsgs.h"
#include "app/popMsg/LoadingView.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace zq {
namespace {

using testing::ElementsAre;

struct SupportChat : LobbyFixture {
    void openWith(std::vector<CustomerServiceDetail> newestFirst) {
        app.show<ServiceLayer>();
        EXPECT_TRUE(LoadingView::isOpen());
        // The layer waits behind the loading view until this answer; the frame after it lets the
        // list lay itself out before rows are read.
        receive(CustomerLogAck{.list = std::move(newestFirst)});
        app.advance();
    }
    std::vector<Node*> rows() { return app.get<ListView>("msg_ListView").items(); }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const Node* row : rows())
            texts.push_back(row->get<Label>("chatmsg_text").text());
        return texts;
    }
    void submit(std::string_view text) {
        app.get<EditBox>("msg_Input").setText(text);
        app.tap("btn_Send");
    }

    RecordingConnection link;
};

TEST_F(SupportChat, TheLogShowsOldestFirstWithoutTheAttribution) {
    signIn("AshaVermaKrishnan");
    // An entry that starts with the marker is left out, while one that has it later in the text
    // stays. The carriage return and the line feed each become a space, hence two spaces in "two
    // lines".
    openWith({{.content = "see af-dk-data:", .sendId = 7},
              {.content = "af-dk-data:{}", .sendId = 1},
              {.content = "two\r\nlines"}});
    EXPECT_EQ(link.sent<CustomerLog>().size(), 1u);
    ASSERT_THAT(messages(), ElementsAre("two  lines", "see af-dk-data:"));
    EXPECT_EQ(rows()[0]->get<Label>("name_text").text(), "Customer Service");
    // A sender id other than 0 marks the player's own message. The name keeps its first four and
    // last three letters around the stars.
    EXPECT_EQ(rows()[1]->get<Label>("name_text").text(), "Asha****nan");
    EXPECT_LT(rows()[0]->get("contans").worldPosition().x, rows()[1]->get("contans").worldPosition().x);
}

TEST_F(SupportChat, TheFiftyNewestStayAndTheLastIsInView) {
    std::vector<CustomerServiceDetail> log;
    for (int number = 60; number > 0; --number)
        log.push_back({.content = std::to_string(number)});
    // Of 60 entries the newest 50 stay, 60 down to 11, so 11 is on top. Message 61 then pushes 11
    // out.
    openWith(log);
    EXPECT_EQ(messages().front(), "11");

    receive(CustomerSendMasAck{.content = "61", .sendId = 1});
    app.advance();
    EXPECT_EQ(messages().size(), 50u);
    EXPECT_EQ(messages().front(), "12");
    const auto& list = app.get<ListView>("msg_ListView");
    EXPECT_GT(list.offset(), 0);
    EXPECT_EQ(list.offset(), list.maxOffset());
}

TEST_F(SupportChat, ABubbleGrowsToHoldItsText) {
    std::string words;
    // Eighteen repeats of 11 characters give 198, enough to wrap over several lines at the
    // greatest width. Rows run oldest first, so row 0 is the empty text and row 2 this long one.
    while (words.size() < 195)
        words += "Withdrawal ";
    openWith({{.content = words}, {.content = words.substr(0, 50)}, {.content = ""}});
    const auto bubble = [&](int row) { return rows().at(row)->get("chats_bg").size(); };
    const auto text = [&](int row) { return rows().at(row)->get<Label>("chatmsg_text").textSize(); };
    EXPECT_EQ(bubble(0), (Size{400, 70}));
    EXPECT_NEAR(bubble(1).width, text(1).width + 40, 10);
    EXPECT_EQ(bubble(2).width, 680);
    EXPECT_GT(text(2).height, 70);
    EXPECT_LE(text(2).height, bubble(2).height);
    EXPECT_GE(rows()[2]->get("contans").boundingBox().y, 0);
}

TEST_F(SupportChat, AMessageIsSentUnchangedAndHoldsTheButtonForSixSeconds) {
    openWith({});
    submit("");
    EXPECT_EQ(app.takeToast(), Language::INPUT_TIP_CUSTOMER);

    submit(" \n");
    EXPECT_EQ(link.last<CustomerSendMas>().content, " \n");
    EXPECT_EQ(app.text("msg_Input"), "");
    EXPECT_THAT(messages(), testing::IsEmpty()) << "it shows once the server has it";
    receive(CustomerSendMasAck{.content = " \n", .sendId = 1});
    // After 1.1 of 6 seconds 4.9 are left, shown as 4S. After 5.6 seconds the label reads 0S, yet
    // the button still refuses; at 6.1 it is free again.
    app.advance(1.1);
    EXPECT_EQ(app.text("btnText"), "4S");
    app.advance(4.5);
    EXPECT_EQ(app.text("btnText"), "0S");
    submit("too soon");
    EXPECT_EQ(link.sent<CustomerSendMas>().size(), 1u);

    app.advance(0.5);
    EXPECT_EQ(app.text("btnText"), "Submit");
    app.type("msg_Input", "again");
    app.tap("btn_Send");
    EXPECT_EQ(link.sent<CustomerSendMas>().size(), 2u);
}

using SupportOffline = LobbyFixture;

// No RecordingConnection exists here, so a loading view would wait for an answer that cannot come.
TEST_F(SupportOffline, ItOpensFromTheLoginSceneWithoutAWaitAndKeepsWhatWasTyped) {
    app.show<LoginScene>();
    click("btnService");
    EXPECT_FALSE(LoadingView::isOpen());
    app.get<EditBox>("msg_Input").setText("Hello");
    app.tap("btn_Send");
    EXPECT_EQ(app.toast(), Language::SERVICE_OFFLINE);
    EXPECT_EQ(app.text("msg_Input"), "Hello");
}

} // namespace
} // namespace zq
