/*
 * Slides a boost offer in and out and, once it is destroyed, has the strip free its place after
 * the slot's shrink time.
 */
#include "economy/views/PeriodicBoostButton.h"

#include "economy/views/PeriodicBoostsView.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScaleDownUI.h"

namespace dusk {

void PeriodicBoostButton::OnCreate() {
    boostsView = object().GetComponentInParent<PeriodicBoostsView>(true);
}

void PeriodicBoostButton::Load() {
    // The target is relative to the parent: a button 200 wide moves to x = -200, and Unload
    // returns it to 0.
    const float width = engine::ui::RectOf(object()).size().x;
    engine::Tweens::MoveLocalTo(object(), {-width, 0, 0}, kSlideTime).SetEase(EaseType);
}

void PeriodicBoostButton::Unload() {
    // The object may be destroyed before the slide ends, so the callback checks a Ref instead of
    // using this.
    engine::Ref<PeriodicBoostButton> self(this);
    // Stops a slide-in still running from pulling against the slide-out.
    engine::Tweens::CancelAll(object());
    engine::Tweens::MoveLocalTo(object(), {0, 0, 0}, kSlideTime)
        .SetEase(EaseType)
        .OnComplete([self] {
            if (self) self->DestroySelf();
        });
}

void PeriodicBoostButton::DestroySelf() { engine::Engine::Destroy(object()); }

void PeriodicBoostButton::OnDestroy() {
    if (engine::Engine::TearingDown()) return;
    ScaleDownUI* slot = object().GetComponentInParent<ScaleDownUI>(true);
    // Without a shrinking slot the place frees at once, so queued offers still come on.
    if (PeriodicBoostsView* view = boostsView.get())
        view->RemoveActiveBoost(Type, slot ? slot->Time : 0.0f);
    if (slot) slot->Init();
}

}  // namespace dusk
