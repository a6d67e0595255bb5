/*
 * Listens to the toggle on its own object from creation to destruction; without one it does
 * nothing.
 */
#include "core/components/ToggleScaleAnimation.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void ToggleScaleAnimation::OnCreate() {
    auto* toggle = GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    toggle_ = toggle;
    if (!AnimationTarget) AnimationTarget = &object();
    toggle->onValueChanged.Add(this, &ToggleScaleAnimation::Changed);
    // Set directly, so the starting state shows without an animation.
    AnimationTarget->transform().SetLocalScale(ScaleFor(toggle->isOn()));
}

void ToggleScaleAnimation::OnDestroy() {
    if (toggle_) toggle_->onValueChanged.Remove(this, &ToggleScaleAnimation::Changed);
}

void ToggleScaleAnimation::Changed(bool on) {
    // The target is a separate reference that may be gone by the time the toggle changes.
    if (!AnimationTarget) return;
    engine::Tweens::ScaleTo(*AnimationTarget, ScaleFor(on), AnimationTime)
        .SetEase(AnimationEaseType);
}

}  // namespace dusk
