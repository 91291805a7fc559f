#pragma once

#include <optional>
#include <vector>

namespace zq {

struct PlayerExpressionItemInfo;

/// The part of `GameGlobal` that knows the table being played.
class TableState {
public:
    TableState();
    ~TableState();

    /// Sorted by `itemID`. The list outlives the table.
    [[nodiscard]] std::vector<PlayerExpressionItemInfo>& getPropList() { return propList_; }
    void setPropList(std::vector<PlayerExpressionItemInfo> props);

    // Every table.

    /// The player sits at a table.
    [[nodiscard]] bool getIsInPaiZhuo() const { return isInPaiZhuo_; }
    void setIsInPaiZhuo(bool flag) { isInPaiZhuo_ = flag; }
    /// A replay is playing.
    [[nodiscard]] bool getIsPlayingGameLog() const { return isPlayingGameLog_; }
    void setIsPlayingGameLog(bool flag) { isPlayingGameLog_ = flag; }
    [[nodiscard]] int getMaxPlayerNum() const { return maxPlayerNum_; }
    void setMaxPlayerNum(int value) { maxPlayerNum_ = value; }
    /// The server's index of the own seat, from 0.
    [[nodiscard]] int getMyTablePos() const { return myTablePos_; }
    void setMyTablePos(int value) { myTablePos_ = value; }
    [[nodiscard]] int getCurMainGameRule() const { return curMainGameRule_; }
    void setCurMainGameRule(int value) { curMainGameRule_ = value; }
    [[nodiscard]] int getGameType() const { return gameType_; }
    void setGameType(int value) { gameType_ = value; }
    [[nodiscard]] int getGoldServiceFree() const { return goldServiceFree_; }
    void setGoldServiceFree(int value) { goldServiceFree_ = value; }
    /// A prop is cooling down.
    [[nodiscard]] bool getHuDongCountDown() const { return huDongCountDown_; }
    void setHuDongCountDown(bool flag) { huDongCountDown_ = flag; }

    // Private tables.

    [[nodiscard]] std::optional<int> getVipTableID() const { return vipTableID_; }
    void setVipTableID(std::optional<int> value) { vipTableID_ = value; }
    /// 1 when the players share the room fee.
    [[nodiscard]] int getFangFeiJunTan() const { return fangFeiJunTan_; }
    void setFangFeiJunTan(int value) { fangFeiJunTan_ = value; }
    /// The hands to play, and the present one.
    [[nodiscard]] int getCurTotalJuShu() const { return curTotalJuShu_; }
    void setCurTotalJuShu(int value) { curTotalJuShu_ = value; }
    [[nodiscard]] int getCurJuShu() const { return curJuShu_; }
    void setCurJuShu(int value) { curJuShu_ = value; }
    /// The player owns the table.
    [[nodiscard]] bool getIsMyFangZhu() const { return isMyFangZhu_; }
    void setIsMyFangZhu(bool flag) { isMyFangZhu_ = flag; }

    // Wild and flower tiles.

    [[nodiscard]] const std::vector<int>& getCurrentLaiziList() const { return laiziList_; }
    [[nodiscard]] bool getCurrentLaiziHide() const { return laiziHide_; }
    void setCurrentLaiziList(std::vector<int> cards = {}, bool hide = false);
    [[nodiscard]] bool isLaiZi(int card, bool ignoreHide = false) const;
    [[nodiscard]] bool isLaiZiCouldPutOut() const { return laiZiCouldPutOut_ != 0; }
    void setLaiZiCouldPutOut(int value) { laiZiCouldPutOut_ = value; }
    [[nodiscard]] const std::vector<int>& getCurrentHuaList() const { return huaList_; }
    void setCurrentHuaList(std::vector<int> cards = {}) { huaList_ = std::move(cards); }
    [[nodiscard]] bool isHuaCard(int card) const;

protected:
    void leaveTable();

private:
    std::vector<PlayerExpressionItemInfo> propList_;

    bool isInPaiZhuo_ = false;
    bool isPlayingGameLog_ = false;
    int maxPlayerNum_ = 0;
    int myTablePos_ = 0;
    int curMainGameRule_ = 0;
    int gameType_ = 0;
    int goldServiceFree_ = 0;
    bool huDongCountDown_ = false;

    std::optional<int> vipTableID_;
    int fangFeiJunTan_ = 0;
    int curTotalJuShu_ = 0;
    int curJuShu_ = 0;
    bool isMyFangZhu_ = false;

    std::vector<int> laiziList_;
    bool laiziHide_ = false;
    int laiZiCouldPutOut_ = 0;
    std::vector<int> huaList_;
};

} // namespace zq
