#pragma once

namespace zq {

class Node;
struct CustomerServiceDetail;

/// Whether customer service wrote the record, rather than the player.
[[nodiscard]] bool isFromService(const CustomerServiceDetail& record);

/// Fills a copy of a bubble template with a record, and sizes it to the text.
void fillChatRow(Node& row, const CustomerServiceDetail& record);

} // namespace zq
