/*
 * Fills the view once it is created: a looping skeleton animation, the amount set into the diamond
 * description, and a button that closes the view.
 */
#include "app/legacy/GetView.h"

#include "app/language/FillText.h"
#include "app/language/Language.h"
#include "engine/ui/Label.h"

namespace zq::legacy {

void GetView::onCreate() {
    get("panel_content/Node_1")
        .add<Skeleton>("spine/lobby/lingquyem.json", "spine/lobby/lingquyem.atlas")
        .play("animation", Play::Loop);
    get<Label>("panel_content/Text_1").setText(fillText(Language::get_diamond_desc(), amount_));
    get("panel_content/Button_1").onClick([this] { closeView(); });
}

} // namespace zq::legacy
