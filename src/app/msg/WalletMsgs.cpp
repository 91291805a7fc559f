#include "app/msg/WalletMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(WalletClasses);

} // namespace zq
