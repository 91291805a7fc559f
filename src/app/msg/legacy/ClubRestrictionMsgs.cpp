/*
 * Instantiates `classesOf` for `ClubRestrictionClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/ClubRestrictionMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubRestrictionClasses);

} // namespace zq
