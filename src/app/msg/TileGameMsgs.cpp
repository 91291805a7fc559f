#include "app/msg/TileGameMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(TileGameClasses);

} // namespace zq
