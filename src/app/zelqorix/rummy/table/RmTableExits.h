#pragma once

// The ways out that the table and its result popup both offer.
namespace zq::rummy {

/// Asks first. A server's table is left with a word to the server; the offline one makes way for a new lobby.
void askToLeaveTable();

/// Only a player who has dropped or declared may switch; any other is told so.
void switchTable();

} // namespace zq::rummy
