/*
 * Joins the class lists of all the families named in Catalogue into one flat list, entirely at
 * compile time. Catalogue nests one list per family, joinFamilies unpacks them and operator+
 * merges two at a time, and msgStructs names the result. A new family needs both its include and
 * its entry in Catalogue, or its classes stay out of msgStructs.
 */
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
#include "app/msg/legacy/ClubAdminMsgs.h"
#include "app/msg/legacy/ClubFlowerMsgs.h"
#include "app/msg/legacy/ClubLedgerMsgs.h"
#include "app/msg/legacy/ClubMemberMsgs.h"
#include "app/msg/legacy/ClubMsgs.h"
#include "app/msg/legacy/ClubPartnerMsgs.h"
#include "app/msg/legacy/ClubRestrictionMsgs.h"
#include "app/msg/legacy/LobbyExtraMsgs.h"
#include "app/msg/legacy/MailMsgs.h"
#include "app/msg/legacy/MatchMsgs.h"
#include "app/msg/legacy/PaiGowMsgs.h"
#include "app/msg/legacy/PointsMallMsgs.h"

namespace zq {

using Catalogue =
    ClassList<RecordClasses, LinkClasses, TableClasses, TileGameClasses, PrivateRoomClasses, ReplayClasses,
              LobbyClasses, AccountClasses, ShopClasses, WalletClasses, BonusClasses, ActivityClasses, BetHallClasses,
              // Families that no screen uses.
              ClubClasses, ClubAdminClasses, ClubFlowerClasses, ClubLedgerClasses, ClubMemberClasses,
              ClubPartnerClasses, ClubRestrictionClasses, LobbyExtraClasses, MailClasses, MatchClasses, PaiGowClasses,
              PointsMallClasses>;

// Has no body because it is only named inside decltype, where the return type is all that counts.
// The order is kept: ClassList<A, B> + ClassList<C> gives ClassList<A, B, C>.
template <class... Left, class... Right>
ClassList<Left..., Right...> operator+(ClassList<Left...>, ClassList<Right...>);

// Folds from the right, so three families join as F1 + (F2 + F3). A fold over + has no value for
// an empty pack, so at least one family is required.
template <class... Families>
auto joinFamilies(ClassList<Families...>) -> decltype((Families{} + ...));

/// Every class of every family, as one list.
using msgStructs = decltype(joinFamilies(Catalogue{}));

} // namespace zq
