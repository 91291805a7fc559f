/*
 * Instantiates `classesOf` for `PointsMallClasses`, which supplies the registry rows for tasks,
 * goods and orders.
 */
#include "app/msg/legacy/PointsMallMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(PointsMallClasses);

} // namespace zq
