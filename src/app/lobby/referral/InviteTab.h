#pragma once

#include <optional>

namespace zq {

class EditBox;
class Label;
class Node;
struct BindFriendCodeMsgAck;

/// Nothing until the server has given the player a code.
[[nodiscard]] std::optional<int> myInviteCode();

/// The Home tab: the player's own invite code, and that of the friend who invited them, which is bound once.
/// A member of the popup that owns the panel.
class InviteTab {
public:
    explicit InviteTab(Node& panel);
    InviteTab(const InviteTab&) = delete;
    InviteTab& operator=(const InviteTab&) = delete;

    void refreshHomePanel();

private:
    void submitFriendCode() const;
    void onBindAnswer(const BindFriendCodeMsgAck& ack);
    void copyMyCode() const;

    EditBox& codeValue_;
    Node& btnSubmitCode_;
    Node& boundMark_;
    Label& myCodeValue_;
    Node& btnCopyMyCode_;
    Node& noCodeTip_;
};

} // namespace zq
