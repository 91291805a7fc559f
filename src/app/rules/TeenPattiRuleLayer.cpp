#include "app/rules/TeenPattiRuleLayer.h"

namespace zq {

void TeenPattiRuleLayer::onCreate() {
    createResoueceBinding({{"btnClose", [this] { close(); }}});
    showZoom(get("contentBg"));
}

} // namespace zq
