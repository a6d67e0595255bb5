#include "campaign/kingdoms/KingdomSelectionView.h"

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/KingdomSelectionToggle.h"
#include "engine/SceneObject.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void KingdomSelectionView::OnCreate() {
    if (!_horizontalScrollSnap)
        _horizontalScrollSnap = object().GetComponentInChildren<engine::ui::PageSwiper>(true);
    // A swipe shows another kingdom as a toggle does.
    if (engine::ui::PageSwiper* swiper = _horizontalScrollSnap.get())
        swiper->onPageChangeEnd.Add(this, &KingdomSelectionView::PageChanged);
}

void KingdomSelectionView::PageChanged(int page) {
    Index = page;
    SyncToggles();
}

// The page's toggle shows on however the page was reached, so a tap on another one is a change.
void KingdomSelectionView::SyncToggles() {
    for (KingdomSelectionToggle* t : object().GetComponentsInChildren<KingdomSelectionToggle>(true))
        if (engine::ui::Toggle* toggle = t->_toggle.get())
            toggle->SetIsOnWithoutNotify(t->Index == Index);
}

// Each opening starts on the current kingdom, after the pages have been laid out.
void KingdomSelectionView::OnEnable() {
    if (const CampaignManager* m = CampaignManager::Instance()) Index = m->CurrentKingdom();
    StartRoutine(MoveToCurrent());
}

engine::Routine<> KingdomSelectionView::MoveToCurrent() {
    co_await engine::EndOfFrame();
    if (engine::ui::PageSwiper* swiper = _horizontalScrollSnap.get())
        swiper->ChangePage(Index, true);
    SyncToggles();
}

void KingdomSelectionView::ShowPage(int32_t index) {
    Index = index;
    if (engine::ui::PageSwiper* swiper = _horizontalScrollSnap.get()) swiper->ChangePage(index);
}

}  // namespace dusk
