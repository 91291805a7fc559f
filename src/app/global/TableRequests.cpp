/*
 * Sends the requests that end a table: a player's word on closing it, or an administrator's
 * dismissal, sent as an item request.
 */
#include "app/global/TableRequests.h"

#include "app/global/GameConstant.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"

namespace zq {

void closeVipRoom(int value) {
    CloseAllPopMsgView();
    // A value such as 7 is sent as 1.
    sendMsg(PlayerTableOperationMsg{.operation = g_gameConstant::MAHJONG_OPERTAION_WAITING_OR_CLOSE_VIP,
                                    .opValue = value >= 1 && value <= 3 ? value : 1});
}

void dismiss(int tableId) {
    RequestBuyDaoJu request{.itemID = g_gameConstant::AGENT_CMD_DISSMISS_TABLE};
    request.unused0 = tableId;
    sendMsg(request);
}

} // namespace zq
