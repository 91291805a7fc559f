#pragma once

#include "app/msg/Message.h"

namespace zq {
class TableView;
}

/// The central dispatch's own handling of messages, one file for each subject. A command has at most one handler.
namespace zq::dispatch {

void routeLogin(const Message& message);
void routeTableEntry(const Message& message);
void routeTablePlay(const Message& message);
void routeNotices(const Message& message);
void routeLobby(const Message& message);
void routeLegacy(const Message& message);

/// The account has logged in on another device.
void onOtherLogin();

/// For what the server asks of a screen that this client does not have.
void logIgnored(std::string_view call);

/// Hands a turn notice or an operation to a table; false for any other message.
bool playOn(TableView& table, const Message& message);

/// Calls the handler whose parameter has the message's class, if there is one.
template <class... Classes>
void route(const Message& message, void (*... handlers)(const Classes&)) {
    ((message.as<Classes>() ? handlers(*message.as<Classes>()) : void()), ...);
}

} // namespace zq::dispatch
