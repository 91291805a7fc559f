/*
 * Explicitly instantiates classesOf for ShopClasses, giving other units a definition to link
 * against.
 */
#include "app/msg/ShopMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(ShopClasses);

} // namespace zq
