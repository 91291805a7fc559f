/*
 * Instantiates `classesOf` for `ClubMemberClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/ClubMemberMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubMemberClasses);

} // namespace zq
