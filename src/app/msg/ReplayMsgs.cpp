/*
 * Explicitly instantiates classesOf for ReplayClasses, giving other units a definition to link
 * against.
 */
#include "app/msg/ReplayMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ReplayClasses);

} // namespace zq
