/*
 * Instantiates `classesOf` for `ClubLedgerClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/ClubLedgerMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubLedgerClasses);

} // namespace zq
