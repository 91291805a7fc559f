#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

struct UpdatePlayerInfoMsgAck;

/// The player's avatar, name, id and phone, and the choice of another avatar, which the server must confirm.
class UserInfoLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/UserInfoLayer.csb";

    UserInfoLayer() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    /// The avatar number in force.
    [[nodiscard]] static int currentHead();

    void onCreate() override;
    void updateUI();
    void initHeadList();
    void markHead(Node& item);
    void chooseHead(Node& item);
    void enableSubmit(bool enabled);
    void submitHead() const;
    void onAnswer(const UpdatePlayerInfoMsgAck& ack);

    /// Its tag is the avatar's number.
    Node* selectedHead_ = nullptr;
};

} // namespace zq
