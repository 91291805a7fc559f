#pragma once

#include "engine/core/Service.h"

#include <any>
#include <map>
#include <string>

namespace zq {

/// Values and lists by key, in memory only.
class GlobalCache {
public:
    /// Shared with the cache until its key is cleaned; the holder then keeps what it had.
    using List = std::shared_ptr<std::vector<std::any>>;

    /// The key behind a named entry, such as "_DeskCachePlayers".
    [[nodiscard]] static std::string autoKey(const std::string& name) { return "autoKey_" + name; }

    void setCacheDataByKey(const std::string& key, std::any value);
    /// Empty when the key is not set.
    [[nodiscard]] std::any getCacheDataByKey(const std::string& key) const;
    void cleanCacheDataByKey(const std::string& key);

    /// Created empty on first use.
    [[nodiscard]] List getCacheTableByKey(const std::string& key);
    void cleanCacheTableByKey(const std::string& key);

    void cleanAll();

    void addChatRecord(std::any chatRecord);
    [[nodiscard]] List getChatRecords();
    void cleanChatRecords();

    [[nodiscard]] std::any getCacheData_DeskCachePlayers() const;
    void cleanCacheData_DeskCachePlayers();

private:
    std::map<std::string, std::any> values_;
    std::map<std::string, List> lists_;
};

inline constinit Service<GlobalCache> g_globalCache;

} // namespace zq
