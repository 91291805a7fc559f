#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

struct GamePlayerVO;

/// The part of `GameGlobal` that knows the local player.
class PlayerState {
public:
    PlayerState();
    ~PlayerState();

    /// The stored record itself, always the same object; empty until the first login.
    [[nodiscard]] GamePlayerVO& getMyselfInfo() { return *myself_; }
    void setMyselfInfo(const GamePlayerVO& player);
    [[nodiscard]] bool isForbidenAgentFunc() const;
    [[nodiscard]] bool checkDeviceNetWorkeIp() const { return ipAreas_ == "CN"; }

    /// A turntable reward that the next login claims again.
    [[nodiscard]] const std::string& getTurntableId() const { return turntableId_; }
    /// Claims the reward, unless the id is empty, and leaves it pending.
    void setTurntableId(std::string id);
    /// Claims the reward and leaves none pending.
    void shareTurnTableSucc(std::string_view id);

    // From the login answer. They outlast a logout.

    [[nodiscard]] int getServerFlag() const { return serverFlag_; }
    void setServerFlag(int value) { serverFlag_ = value; }
    [[nodiscard]] int getLoginReward() const { return loginReward_; }
    void setLoginReward(int value) { loginReward_ = value; }
    [[nodiscard]] const std::optional<std::string>& getBigGift() const { return bigGift_; }
    void setBigGift(std::optional<std::string> text) { bigGift_ = std::move(text); }
    /// The notice's title.
    [[nodiscard]] const std::string& getLobbyBottomGongGao() const { return lobbyBottomGongGao_; }
    void setLobbyBottomGongGao(std::string_view text) { lobbyBottomGongGao_ = text; }
    /// The notice's content.
    [[nodiscard]] const std::string& getLobbyPopGongGao() const { return lobbyPopGongGao_; }
    void setLobbyPopGongGao(std::string_view text) { lobbyPopGongGao_ = text; }
    [[nodiscard]] const std::string& getBundlingPhoneNum() const { return bundlingPhoneNum_; }
    void setBundlingPhoneNum(std::string_view text) { bundlingPhoneNum_ = text; }

    // This run.

    /// True until the lobby has been built.
    [[nodiscard]] bool getIsFirstLogin() const { return isFirstLogin_; }
    void setIsFirstLogin(bool flag) { isFirstLogin_ = flag; }
    [[nodiscard]] bool getNeedSendDeviceInfo() const { return needSendDeviceInfo_; }
    void setNeedSendDeviceInfo(bool flag) { needSendDeviceInfo_ = flag; }
    [[nodiscard]] bool isGuestLogin() const { return isGuestLogin_; }
    void setIsGuestLogin(bool flag = false) { isGuestLogin_ = flag; }
    [[nodiscard]] bool getBindMobileState() const { return bindMobileState_; }
    void setBindMobileState(bool flag) { bindMobileState_ = flag; }
    /// The public address; empty until it has been looked up.
    [[nodiscard]] const std::string& getMyIp() const { return myIp_; }
    void setMyIp(std::string_view text) { myIp_ = text; }
    /// The country code of that address.
    [[nodiscard]] const std::string& getIPAreas() const { return ipAreas_; }
    void setIPAreas(std::string_view text) { ipAreas_ = text; }
    [[nodiscard]] const std::string& getAppleOrder() const { return appleOrder_; }
    void setAppleOrder(std::string_view text) { appleOrder_ = text; }
    [[nodiscard]] int getTodayConsumeNum() const { return todayConsumeNum_; }
    void setTodayConsumeNum(int value) { todayConsumeNum_ = value; }

    // The lobby.

    [[nodiscard]] bool getLobbyPopActivityLoaded() const { return lobbyPopActivityLoaded_; }
    void setLobbyPopActivityLoaded(bool flag) { lobbyPopActivityLoaded_ = flag; }
    [[nodiscard]] bool getLobbyPopGongGaoLoaded() const { return lobbyPopGongGaoLoaded_; }
    void setLobbyPopGongGaoLoaded(bool flag) { lobbyPopGongGaoLoaded_ = flag; }
    [[nodiscard]] bool getGameGuideLoaded() const { return gameGuideLoaded_; }
    void setGameGuideLoaded(bool flag) { gameGuideLoaded_ = flag; }
    [[nodiscard]] bool getNeedCopyRoomIDFromClipboard() const { return needCopyRoomIDFromClipboard_; }
    void setNeedCopyRoomIDFromClipboard(bool flag) { needCopyRoomIDFromClipboard_ = flag; }
    [[nodiscard]] int getInvatedClubId() const { return invatedClubId_; }
    void setInvatedClubId(int value) { invatedClubId_ = value; }
    /// The payment page is open.
    [[nodiscard]] bool isPaying() const { return isPaying_; }
    void setIsPaying(bool flag) { isPaying_ = flag; }

private:
    std::unique_ptr<GamePlayerVO> myself_;
    std::string turntableId_;

    int serverFlag_ = 0;
    int loginReward_ = 0;
    std::optional<std::string> bigGift_;
    std::string lobbyBottomGongGao_;
    std::string lobbyPopGongGao_;
    std::string bundlingPhoneNum_;

    bool isFirstLogin_ = true;
    bool needSendDeviceInfo_ = true;
    bool isGuestLogin_ = false;
    bool bindMobileState_ = false;
    std::string myIp_;
    std::string ipAreas_;
    std::string appleOrder_;
    int todayConsumeNum_ = 0;

    bool lobbyPopActivityLoaded_ = false;
    bool lobbyPopGongGaoLoaded_ = false;
    bool gameGuideLoaded_ = false;
    bool needCopyRoomIDFromClipboard_ = true;
    int invatedClubId_ = 0;
    bool isPaying_ = false;
};

} // namespace zq
