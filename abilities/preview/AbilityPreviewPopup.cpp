/*
 * Copies one ability's icon and translated texts into whichever widgets are bound, then opens the
 * popup.
 */
#include "abilities/preview/AbilityPreviewPopup.h"

#include "abilities/Ability.h"
#include "abilities/AbilityHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace dusk {

void AbilityPreviewPopup::SetData(GeneratorType minionType, const Ability& shown) {
    type = minionType;
    // Set before Show, because OnStart hides a popup whose ability is still null.
    ability = &shown;
    if (engine::ui::Image* i = icon.get()) i->SetSprite(shown.icon);
    if (engine::ui::Label* t = titleText.get())
        t->text = AbilityHelper::TranslateTitle(minionType, shown);
    if (engine::ui::Label* d = descriptionText.get())
        d->text = AbilityHelper::TranslateDescription(minionType, shown);
    Show();
}

}  // namespace dusk
