/*
 * Instantiates the class table of the bet-hall family for the registry.
 */
#include "app/msg/BetHallMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(BetHallClasses);

} // namespace zq
