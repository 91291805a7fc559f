#pragma once

#include "engine/core/Service.h"
#include "host/socketThread.h"

#include <array>
#include <vector>

namespace zq {

struct ServerEntry {
    /// A host name or an address; empty when the deployment has set none.
    std::string ip;
    int port = 0;
    /// The developer panel lets the entry be chosen.
    bool status = true;
    /// Spares the look-up of `ip`.
    std::optional<HostAddresses> ipInfo;
};

using ServerList = std::vector<ServerEntry>;

/// The game servers of each environment.
class NetConfig {
public:
    /// The stored number of the chosen list, from 1.
    static constexpr auto kSelectionKey = "Server_Select_Index";
    /// Not enforced: the connection tries for as long as it is wanted.
    static constexpr int MAX_RECONNECT_TIMES = 5;

    NetConfig() { prepareServerConfig(); }

    /// Builds the lists and takes the chosen one; to be called again when the stored choice has changed.
    void prepareServerConfig();

    /// Local, development, test, release.
    std::array<ServerList, 4> AllServerConfig;
    ServerList serverConfig;
};

inline constinit Service<NetConfig> g_netConfig;

} // namespace zq
