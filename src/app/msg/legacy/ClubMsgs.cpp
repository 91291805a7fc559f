/*
 * Instantiates `classesOf` for `ClubClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/ClubMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubClasses);

} // namespace zq
