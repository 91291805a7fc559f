#pragma once

#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"

namespace zq::rummy {

// The seats, clockwise from the local player.

class RmTablePlayerMy final : public RmTablePlayerBase {
public:
    using RmTablePlayerBase::RmTablePlayerBase;
};

class RmTablePlayerLeft1 final : public RmTablePlayerBase {
public:
    using RmTablePlayerBase::RmTablePlayerBase;
};

class RmTablePlayerLeft2 final : public RmTablePlayerBase {
public:
    using RmTablePlayerBase::RmTablePlayerBase;
};

class RmTablePlayerRight2 final : public RmTablePlayerBase {
public:
    using RmTablePlayerBase::RmTablePlayerBase;
};

class RmTablePlayerRight1 final : public RmTablePlayerBase {
public:
    using RmTablePlayerBase::RmTablePlayerBase;
};

/// The controller for `params.posState`; null for a seat that no table has.
[[nodiscard]] std::unique_ptr<RmTablePlayerBase> createSeat(RmTablePlayerBase::Params params);

} // namespace zq::rummy
