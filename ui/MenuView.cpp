/*
 * Turns page positions into visibility. OnPageChange switches on the whole range between two pages
 * and OnPageChangeEnd narrows it to one, so the second must follow the first or the passed pages
 * stay drawn. The background is separate: ChangeBackgroundHeight starts a tween whose steps go
 * through ChangeHeight.
 */
#include "ui/MenuView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* p = o.get()) p->SetActive(active);
}
}  // namespace

void MenuView::OnPageChange(int prevPage, int nextPage) {
    // Sorting makes both directions alike: a swipe from 4 to 1 gives lo 1 and hi 4, so canvases 1
    // to 4 are on, and the maps too, since page 2 lies between.
    const int lo = std::min(prevPage, nextPage), hi = std::max(prevPage, nextPage);
    const bool maps = lo <= kCampaignPage && kCampaignPage <= hi;
    SetActive(CampaignMapViewK1, maps);
    SetActive(CampaignMapViewK2, maps);
    for (int i = 0; i < static_cast<int>(MenuCanvases.size()); ++i)
        if (engine::ui::Canvas* c = MenuCanvases[i].get()) c->SetEnabled(lo <= i && i <= hi);
}

void MenuView::OnPageChangeEnd(int page) {
    SetActive(CampaignMapViewK1, page == kCampaignPage);
    SetActive(CampaignMapViewK2, page == kCampaignPage);
    // These three change only here, so during a swipe they keep the state of the page last settled
    // on.
    SetActive(CharacterAnimation, page == 3);
    SetActive(MinionAnimations, page == 1);
    SetActive(VampireAnimation, page == 0);
    for (int i = 0; i < static_cast<int>(MenuCanvases.size()); ++i)
        if (engine::ui::Canvas* c = MenuCanvases[i].get()) c->SetEnabled(i == page);
}

void MenuView::ChangeBackgroundHeight(float height) {
    if (engine::Tweens::IsTweening(object())) engine::Tweens::CancelAll(object());
    engine::ui::RectTransform* background = ContentBackground.get();
    if (!background) return;
    const engine::Vec2 from = background->size();
    // Only the height moves: from {800, 300} with height 500 the target is {800, 500}. The step
    // tests its Ref, so it does nothing once the view is gone.
    engine::Tweens::Value(&background->object(), from, engine::Vec2{from.x, height},
                          ContentHeightTime,
                          [self = engine::Ref<MenuView>(this)](engine::Vec2 size) {
                              if (self) self->ChangeHeight(size);
                          });
}

void MenuView::ChangeHeight(engine::Vec2 size) {
    engine::ui::RectTransform* background = ContentBackground.get();
    if (!background) return;
    // Axis 0 is the width and axis 1 the height.
    background->SetSizeWithCurrentAnchors(0, size.x);
    background->SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace dusk
