#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq::legacy {

/// The announcement that came with the login answer, on a scroll that unrolls.
class NoticeView : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "NoticeView.csb";

    NoticeView() : ViewBase(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
};

} // namespace zq::legacy
