#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq::rummy {

/// The discards of this game, a row to a suit, as they were when it opened. Any tap closes it.
class RmHistoryLayer : public ViewBase {
public:
    RmHistoryLayer();

private:
    void onCreate() override;
    void fillContent();
};

} // namespace zq::rummy
