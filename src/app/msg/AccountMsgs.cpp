#include "app/msg/AccountMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(AccountClasses);

} // namespace zq
