#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

class EditBox;
class ListView;
struct CustomerLogAck;
struct CustomerServiceDetail;

/// The chat with customer service.
class ServiceLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/ServiceLayer.csb";

    /// The chat is the same for a player who is signed in (1) and one who is not (0).
    explicit ServiceLayer(int hasLogintag = 1);

    // For a contact page, which the layout does not have.

    /// Copies the support address or number, and closes.
    void copyContact(const std::string& contact);
    static void chatInMessenger();

private:
    void onCreate() override;
    void onEnter() override;
    void showLog(const CustomerLogAck& ack);
    void addRow(const CustomerServiceDetail& record);
    void send();
    void startCooldown(int count);
    void endCooldown();

    EditBox& input_;
    ListView& list_;
    Timer schedulerEntry_;
};

} // namespace zq
