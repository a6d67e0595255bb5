#include "campaign/kingdoms/KingdomSelectionTitleLabel.h"

#include "core/config/KingdomsConfiguration.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

namespace dusk {

void KingdomSelectionTitleLabel::OnCreate() {
    if (!_tmp) _tmp = object().GetComponent<engine::ui::Label>();
}

void KingdomSelectionTitleLabel::OnEnable() { Show(); }

void KingdomSelectionTitleLabel::Show() {
    engine::ui::Label* label = _tmp.get();
    if (!label || !KingdomsConfiguration) return;
    label->text = KingdomsConfiguration->Value().Title(Index);
}

}  // namespace dusk
