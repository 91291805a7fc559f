/*
 * Instantiates `classesOf` for `ClubPartnerClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/ClubPartnerMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubPartnerClasses);

} // namespace zq
