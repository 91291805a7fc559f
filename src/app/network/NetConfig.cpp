/*
 * Builds the server lists from the build settings and takes one as the list to connect with.
 */
#include "app/network/NetConfig.h"

#include "app/global/Config.h"
#include "engine/io/KeyValueStore.h"

namespace zq {

void NetConfig::prepareServerConfig() {
    for (std::size_t list = 0; list < AllServerConfig.size(); ++list) {
        AllServerConfig[list].clear();
        for (const ServerAddress& address : g_config->G_SERVER_LISTS[list])
            AllServerConfig[list].push_back({address.ip, address.port, address.status});
    }
    serverConfig.clear();
    // The stored choice goes before the build's own. A choice of 2 takes `AllServerConfig[1]`; if
    // both are out of range, `serverConfig` stays empty.
    for (const int choice : {store().getInt(kSelectionKey), g_config->G_SERVER_SELECTED}) {
        if (choice >= 1 && choice <= std::ssize(AllServerConfig)) {
            serverConfig = AllServerConfig[choice - 1];
            return;
        }
    }
}

} // namespace zq
