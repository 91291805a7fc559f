/*
 * Instantiates `classesOf` for `PaiGowClasses`, supplying the registry rows for the PaiGow records
 * and messages.
 */
#include "app/msg/legacy/PaiGowMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(PaiGowClasses);

} // namespace zq
