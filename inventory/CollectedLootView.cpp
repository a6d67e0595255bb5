/*
 * Plays the life of one toast: it scales to TweenScale, returns to its starting size, fades and is
 * destroyed. OnCreate has to record initScale before the tween of OnEnable changes the scale,
 * since ScaleDown returns to it. The destruction is scheduled by SetData, so a toast that is never
 * given a reward is not removed from here.
 */
#include "inventory/CollectedLootView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "inventory/ItemObject.h"
#include "inventory/views/RewardView.h"

namespace dusk {

void CollectedLootView::OnCreate() {
    Behaviour::OnCreate();
    time = 0;
    initScale = transform().localScale();
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void CollectedLootView::OnEnable() {
    Behaviour::OnEnable();
    engine::Tweens::ScaleTo(object(), TweenScale, TweenTime)
        .SetEase(TweenEaseTypeUp)
        .SetUnscaled()
        .OnComplete([self = engine::Ref<CollectedLootView>(this)] {
            // The toast can be gone when the tween completes, so the callback holds a Ref and
            // checks it.
            if (CollectedLootView* v = self.get()) v->ScaleDown();
        });
}

void CollectedLootView::ScaleDown() {
    engine::Tweens::ScaleTo(object(), initScale, TweenTime)
        .SetEase(TweenEaseTypeDown)
        .SetUnscaled();
}

void CollectedLootView::SetData(const RewardConfig& rewardConfig) {
    if (quest::RewardView* view = rewardView.get()) view->SetModel(rewardConfig);
    if (engine::ui::Label* title = titleText.get()) {
        const ItemObject* item = rewardConfig.ItemObject();
        title->text = item ? item->DisplayName() : "";
    }
    engine::Engine::Destroy(object(), lifeTime);
}

// With lifeTime 3 and startFadeTime 1, opacity at time 2 is (3 - 2) / (3 - 1) = 0.5. The formula
// needs lifeTime greater than startFadeTime.
float CollectedLootView::Opacity() const {
    // Above 1 for the first startFadeTime seconds: fully opaque until the fade begins.
    return std::clamp((lifeTime - time) / (lifeTime - startFadeTime), 0.0f, 1.0f);
}

void CollectedLootView::OnTick() {
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = Opacity();
    time += engine::Time::unscaledDelta();
}

}  // namespace dusk
