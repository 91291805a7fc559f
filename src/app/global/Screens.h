#pragma once

#include "engine/core/Service.h"
#include "packages/mvc/ViewBase.h"

#include <map>

namespace zq {

class AppBase;

/// How the frame makes the screens of the layers above it. The app object fills this in.
class Screens {
public:
    static constexpr auto kSplashScene = "app.login.SplashScene";
    static constexpr auto kUpdateScene = "app.update.UpdateScene";
    static constexpr auto kLoginScene = "app.login.LoginScene";
    static constexpr auto kLobbyScene = "app.lobby.LobbyScene";

    using Factory = std::function<std::unique_ptr<ViewBase>()>;

    void add(std::string_view viewName, Factory factory) { views_[std::string(viewName)] = std::move(factory); }
    template <class View>
    void add(std::string_view viewName) {
        add(viewName, [] { return zq::create<View>(); });
    }

    /// Null when no view has that name.
    [[nodiscard]] std::unique_ptr<ViewBase> create(std::string_view viewName) const {
        const auto view = views_.find(viewName);
        return view == views_.end() ? nullptr : view->second();
    }

    /// The table of a game rule, a `TableView`; null when the rule has none.
    std::function<std::unique_ptr<Node>(int gameRule)> enterGame = [](int) { return nullptr; };

    /// A new app object, for starting over at the update scene.
    std::function<AppBase&()> createApp;

private:
    std::map<std::string, Factory, std::less<>> views_;
};

inline constinit Service<Screens> g_screens;

} // namespace zq
