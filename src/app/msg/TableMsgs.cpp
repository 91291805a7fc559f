/*
 * Defines the linear membership test of OperationSet and explicitly instantiates classesOf for
 * TableClasses.
 */
#include "app/msg/TableMsgs.h"

#include "app/msg/codec/Family.h"

#include <algorithm>

namespace zq {

bool OperationSet::contains(int code) const {
    return std::ranges::find(codes, code) != codes.end();
}

template std::span<const MsgClass> classesOf(TableClasses);

} // namespace zq
