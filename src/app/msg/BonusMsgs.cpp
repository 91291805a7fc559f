/*
 * Instantiates the class table of the bonus family for the registry.
 */
#include "app/msg/BonusMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(BonusClasses);

} // namespace zq
