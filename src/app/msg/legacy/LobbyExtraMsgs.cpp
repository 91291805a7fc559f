/*
 * Instantiates `classesOf` for `LobbyExtraClasses` explicitly, so its code is emitted here.
 */
#include "app/msg/legacy/LobbyExtraMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(LobbyExtraClasses);

} // namespace zq
