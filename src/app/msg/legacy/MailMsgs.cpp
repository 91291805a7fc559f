/*
 * Instantiates `classesOf` for `MailClasses`, which gives the class registry its mail rows.
 */
#include "app/msg/legacy/MailMsgs.h"

#include "app/msg/codec/Family.h"

namespace zq {

template std::span<const MsgClass> classesOf(MailClasses);

} // namespace zq
