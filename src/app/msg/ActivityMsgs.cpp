#include "app/msg/ActivityMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ActivityClasses);

} // namespace zq
