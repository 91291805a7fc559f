#pragma once

namespace zq {

class Message;

/// Makes the connection available to senders and puts the central dispatch behind it, without connecting.
void installNetworkDispatch();

/// The connect step: installs the central dispatch, starts the link keeper and makes the first attempt.
void connectToServer();

/// Takes in one received message: the caches, its listeners, then whatever no single screen owns.
/// Needs `installNetworkDispatch`.
void LongConnDispatch(const Message& message);

} // namespace zq
