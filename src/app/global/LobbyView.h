#pragma once

#include <optional>
#include <string_view>

namespace zq {

/// What the central dispatch asks of the lobby, which implements it beside its node base.
class LobbyView {
public:
    /// The view's name in the lobby scene.
    static constexpr auto kNodeName = "lobbyView";

    /// Redraws the player panel.
    virtual void updatePlayerData() = 0;
    virtual void checkHotUpdate() = 0;
    /// Opens the room list.
    virtual void enterGameType(std::optional<int> gameRule = {}, std::optional<int> gameType = {}) = 0;
    /// An agent has opened a table for someone else; a lobby may show its page of that name.
    virtual void touxiangTouchEvent(std::string_view /*page*/) {}

protected:
    ~LobbyView() = default;
};

} // namespace zq
