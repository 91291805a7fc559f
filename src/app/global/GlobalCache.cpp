#include "app/global/GlobalCache.h"

namespace zq {
namespace {

constexpr auto kChatRecords = "__KEY_ChatRecord";
constexpr auto kDeskPlayers = "_DeskCachePlayers";

} // namespace

void GlobalCache::setCacheDataByKey(const std::string& key, std::any value) {
    values_[key] = std::move(value);
}

std::any GlobalCache::getCacheDataByKey(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::any() : entry->second;
}

void GlobalCache::cleanCacheDataByKey(const std::string& key) {
    values_.erase(key);
}

GlobalCache::List GlobalCache::getCacheTableByKey(const std::string& key) {
    List& list = lists_[key];
    if (!list)
        list = std::make_shared<List::element_type>();
    return list;
}

void GlobalCache::cleanCacheTableByKey(const std::string& key) {
    lists_.erase(key);
}

void GlobalCache::cleanAll() {
    values_.clear();
    lists_.clear();
}

void GlobalCache::addChatRecord(std::any chatRecord) {
    getChatRecords()->push_back(std::move(chatRecord));
}

GlobalCache::List GlobalCache::getChatRecords() {
    return getCacheTableByKey(kChatRecords);
}

void GlobalCache::cleanChatRecords() {
    cleanCacheTableByKey(kChatRecords);
}

std::any GlobalCache::getCacheData_DeskCachePlayers() const {
    return getCacheDataByKey(autoKey(kDeskPlayers));
}

void GlobalCache::cleanCacheData_DeskCachePlayers() {
    cleanCacheDataByKey(autoKey(kDeskPlayers));
}

} // namespace zq
