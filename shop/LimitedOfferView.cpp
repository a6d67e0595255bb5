/*
 * Fills one list entry: a free offer gets its sprite and text once at start, while a paid one has
 * its time rewritten each tick when the manager is ready.
 */
#include "shop/LimitedOfferView.h"

#include "core/text/NumberFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/LimitedManager.h"

namespace dusk {

void LimitedOfferView::OnStart() {
    if (!Model.Free) return;
    if (Background && !Free.empty()) Background->SetSprite(Free);
    if (TimeTMP) TimeTMP->text = "Free";
}

void LimitedOfferView::OnTick() {
    if (Model.Free || !TimeTMP || !LimitedManager::IsReady()) return;
    TimeTMP->text =
        NumberFilter::Duration(platform::TimeSpan{LimitedManager::TimeLeft(Model).count()}, 2);
}

}  // namespace dusk
