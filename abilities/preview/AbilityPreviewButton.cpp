/*
 * Binds one preview icon to an ability record and, on a press, hands that record to the popup; the
 * ability is held by pointer, so it must outlive the button.
 */
#include "abilities/preview/AbilityPreviewButton.h"

#include "abilities/Ability.h"
#include "abilities/preview/AbilityPreviewPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dusk {

void AbilityPreviewButton::SetData(GeneratorType minionType, const Ability& shown,
                                   AbilityPreviewPopup* target) {
    type = minionType;
    ability = &shown;
    popup = target;
    if (engine::ui::Image* i = icon.get()) i->SetSprite(shown.icon);
    if (engine::ui::Button* b = button.get()) {
        // Without this, calling SetData again could stack a second OnClick.
        b->onClick.Clear();
        b->onClick.Add(this, &AbilityPreviewButton::OnClick);
    }
}

void AbilityPreviewButton::OnClick() {
    if (AbilityPreviewPopup* p = popup.get(); p && ability) p->SetData(type, *ability);
}

}  // namespace dusk
