/*
 * Instantiates the class table of the lobby family for the registry.
 */
#include "app/msg/LobbyMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(LobbyClasses);

} // namespace zq
