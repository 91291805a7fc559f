#pragma once

// Every family at once, for the registry and its tests. Other code includes only the family it needs.

#include "app/msg/AccountMsgs.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/BetHallMsgs.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/msg/Records.h"
#include "app/msg/ReplayMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/TileGameMsgs.h"
#include "app/msg/WalletMsgs.h"

namespace zq {

using Catalogue =
    ClassList<RecordClasses, LinkClasses, TableClasses, TileGameClasses, PrivateRoomClasses, ReplayClasses,
              LobbyClasses, AccountClasses, ShopClasses, WalletClasses, BonusClasses, ActivityClasses, BetHallClasses>;

template <class... Left, class... Right>
ClassList<Left..., Right...> operator+(ClassList<Left...>, ClassList<Right...>);

template <class... Families>
auto joinFamilies(ClassList<Families...>) -> decltype((Families{} + ...));

/// Every class of every family, as one list.
using msgStructs = decltype(joinFamilies(Catalogue{}));

} // namespace zq
