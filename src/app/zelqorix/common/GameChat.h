#pragma once

#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq {

class ListView;

/// The tables' chat panel. It sends the number of a quick text or an emoji; the seats show what the server echoes.
class GameChat : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_common/csd/ChatLayer.csb";

    /// Takes the table's `GAME_CHAT_CONTENT`, which must outlive the panel.
    explicit GameChat(std::span<const std::string_view> quickTexts)
        : baseLayer(RESOURCE_FILENAME), quickTexts_(quickTexts) {}

private:
    void onCreate() override;

    /// Marks the tab of a page and gives the emptied list.
    ListView& openPage(TalkType page);
    void systemChat();
    void systemExpression();
    static void setBtnState(Button& tab, bool available);
    void chatRequest(TalkType chatType, int index);

    std::span<const std::string_view> quickTexts_;
};

} // namespace zq
