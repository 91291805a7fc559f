#pragma once

#include "app/language/Language.h"
#include "app/msg/AccountMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

namespace zq {

/// An app with a connection, for the screens that talk to the server about money.
struct CashierFixture : testing::Test {
    explicit CashierFixture(std::string_view settings = "{}") : app(settings) { app.scene(); }

    /// Taps, and lets a popup open or close.
    void press(std::string_view name) {
        app.tap(name);
        app.settle();
    }

    std::vector<Node*> rows(std::string_view list = "Listview") { return app.get<ListView>(list).items(); }

    /// The texts of one cell of every row.
    std::vector<std::string> column(std::string_view cell, std::string_view list = "Listview") {
        std::vector<std::string> texts;
        for (const Node* row : rows(list))
            texts.push_back(row->get<Label>(cell).text());
        return texts;
    }

    static void answerBinding(int purpose, std::string resultStr = {}) {
        MobileCodeMsgAck ack{.resultStr = std::move(resultStr)};
        ack.unused5 = purpose;
        receive(ack);
    }

    AppDriver app;
    RecordingConnection server;
};

} // namespace zq
