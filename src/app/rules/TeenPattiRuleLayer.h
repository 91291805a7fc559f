#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The rules of Teen Patti and of its Joker and AK47 variants, on one scrolling page.
class TeenPattiRuleLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_rules/TeenPatti/TeenPattiRulesLayer.csb";

    TeenPattiRuleLayer() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
};

} // namespace zq
