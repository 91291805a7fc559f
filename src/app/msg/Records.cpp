/*
 * Explicitly instantiates classesOf for RecordClasses, giving other units a definition to link
 * against.
 */
#include "app/msg/Records.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(RecordClasses);

} // namespace zq
