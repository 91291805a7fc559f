/*
 * Instantiates `classesOf` for `MatchClasses`, which gives the class registry its match rows.
 */
#include "app/msg/legacy/MatchMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(MatchClasses);

} // namespace zq
