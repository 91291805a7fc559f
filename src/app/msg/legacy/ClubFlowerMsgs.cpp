#include "app/msg/legacy/ClubFlowerMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ClubFlowerClasses);

} // namespace zq
