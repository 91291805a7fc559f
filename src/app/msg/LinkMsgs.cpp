/*
 * Instantiates the class table of the link and login family for the registry.
 */
#include "app/msg/LinkMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(LinkClasses);

} // namespace zq
