/*
 * Copies the starter pack's remaining time from VladSpecialOffersManager into a label on each
 * tick, once the manager is ready.
 */
#include "shop/VladSpecialDailyTimeLeft.h"

#include "core/text/NumberFilter.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "shop/VladSpecialOffersManager.h"

namespace dusk {

void VladSpecialDailyTimeLeft::OnCreate() {
    if (!timeLeftTMP) timeLeftTMP = object().GetComponent<engine::ui::Label>();
}

void VladSpecialDailyTimeLeft::OnTick() {
    engine::ui::Label* label = timeLeftTMP.get();
    VladSpecialOffersManager* offers = VladSpecialOffersManager::Instance();
    if (!label || !offers || !VladSpecialOffersManager::IsReady()) return;
    // StarterPackTimeLeft stops at zero, so an expired offer shows a zero duration and not a
    // negative one.
    label->text =
        NumberFilter::Duration(platform::TimeSpan{offers->StarterPackTimeLeft().count()}, 3);
}

}  // namespace dusk
