#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct SystemConfigPara;

/// The `paraID`s that the client knows.
namespace para {
inline constexpr int kMarquee = 4001;
inline constexpr int kServiceContact = 4040;
inline constexpr int kFunnelReport = 7050;
inline constexpr int kFirstRecharge = 40001;
inline constexpr int kDailySign = 40002;
inline constexpr int kVerifiReward = 80003;
inline constexpr int kShopLimit = 80006;
inline constexpr int kWithdrawRules = 80007;
inline constexpr int kOpenGames = 80051;
inline constexpr int kRechargeSize = 80052;
} // namespace para

/// In whole rupees.
struct RechargeSize {
    int min = 0;
    int max = 0;
};

struct WithdrawConfig {
    /// In whole rupees.
    std::optional<std::int64_t> minMoney, maxMoney;
    /// Local date and time; empty when not given.
    std::string discountStartTime, discountEndTime;
};

struct ServiceContact {
    /// Where the two are stored.
    static constexpr auto kWhatsAppKey = "whatsApp";
    static constexpr auto kEmailKey = "email";

    std::string whatsApp;
    std::string email;
};

struct ActivityImage {
    std::string image;
    std::string name;
    int startTime = 0, endTime = 0;
    int sortValue = 0;
    int noticeType = 0, noticeNew = 0;
    int activityId = 0;
    int valueInt = 0;
};

/// One length of a private table, and its price.
struct VipCostEntry {
    int jushuSet = 0;
    int diamondCost = 0, diamondCostAA = 0;
    int limitScore = 0;
    int newFlag = 0;
};

/// Up to four entries, a byte each, the shortest game in the lowest byte.
struct VipCostInfo {
    std::uint32_t jushuSet = 0;
    std::uint32_t diamondCost = 0, diamondCostAA = 0;
    std::vector<int> limitScore;
    int newFlag = 0;
};

/// The part of `GameGlobal` that keeps the server's configuration parameters and what follows from them.
/// A record that it hands out is valid until the next list arrives.
class ConfigParams {
public:
    ConfigParams();
    ~ConfigParams();

    /// Replaces the list. A single derived value stays as it was unless the list carries its id.
    void setSystemConfigParaTable(std::vector<SystemConfigPara> list);
    /// Replaces or adds one parameter and keeps the others.
    void updateSystemPara(const SystemConfigPara& record);
    [[nodiscard]] const std::vector<SystemConfigPara>& getSystemConfigParaTable() const { return list_; }
    /// The first record with this id, or null.
    [[nodiscard]] const SystemConfigPara* getSystemParaInfo(int paraID) const;
    [[nodiscard]] const SystemConfigPara* getFirstRechangeConfig() const {
        return getSystemParaInfo(para::kFirstRecharge);
    }
    [[nodiscard]] const SystemConfigPara* getDailySignConfig() const { return getSystemParaInfo(para::kDailySign); }
    [[nodiscard]] const SystemConfigPara* getShopLimitConfig() const { return getSystemParaInfo(para::kShopLimit); }

    [[nodiscard]] std::optional<WithdrawConfig> getWithdrawConfig() const;
    [[nodiscard]] bool inWithdrawActivity() const;
    /// The server's contact is stored, to serve before the next login too.
    [[nodiscard]] ServiceContact getServiceContact() const;
    [[nodiscard]] bool getGameHasOpenWithGameTypeID(std::optional<int> gameRule) const;
    [[nodiscard]] std::string getShareParam(int paraID) const;
    [[nodiscard]] static bool ctrlLobbyActivityVisible() { return true; }

    /// The marquee's text.
    [[nodiscard]] const std::string& getPaoMaDengMsg() const { return marquee_; }
    void setPaoMaDengMsg(std::string_view text) { marquee_ = text; }

    /// The share link; without an invite code its slot stays empty.
    [[nodiscard]] std::string getInstallShareUrl(std::optional<int> inviteCode) const;
    void setInstallShareUrl(std::string_view format) { installShareUrl_ = format; }
    /// The attribution service: 1 Adjust, 2 AppsFlyer.
    [[nodiscard]] std::optional<int> getStatistics() const { return statistics_; }
    void setStatistics(std::optional<int> service) { statistics_ = service; }

    [[nodiscard]] std::optional<RechargeSize> getRechargeSize() const { return rechargeSize_; }
    void setRechargeSize(std::optional<RechargeSize> size) { rechargeSize_ = size; }

    [[nodiscard]] std::vector<ActivityImage> getServerActivityNameTable(std::optional<int> noticeType = {}) const;
    void setServerActivityNameTable(std::vector<ActivityImage> images = {}) { activities_ = std::move(images); }

    /// By sub-game id.
    [[nodiscard]] const std::map<int, VipCostInfo>& getvipCostInfoTable() const { return vipCosts_; }
    void setvipCostInfoTable(const std::map<int, std::vector<VipCostEntry>>& entries);
    [[nodiscard]] VipCostInfo getVipCostInfo(int subGameId) const;

    [[nodiscard]] const SystemConfigPara* getVerifiRewardInfo() const { return verifiReward_.get(); }
    void setVerifiRewardInfo(const SystemConfigPara& reward);

    static constexpr auto kHotUpdateIndexKey = "Hot_Update_Select_Index";
    /// Sets G_HOT_UPDATE_URL from the given row of its list (from 1), else the stored or the default one.
    static void prepareHotUpdateURL(std::optional<int> index = {});

private:
    std::vector<SystemConfigPara> list_;
    std::string marquee_;
    std::string installShareUrl_;
    std::optional<int> statistics_;
    std::optional<RechargeSize> rechargeSize_;
    std::vector<ActivityImage> activities_;
    std::map<int, VipCostInfo> vipCosts_;
    std::unique_ptr<SystemConfigPara> verifiReward_;
};

} // namespace zq
