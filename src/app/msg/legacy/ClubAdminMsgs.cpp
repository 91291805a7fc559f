#include "app/msg/legacy/ClubAdminMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubAdminClasses);

} // namespace zq
