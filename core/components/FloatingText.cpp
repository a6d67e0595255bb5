/*
 * OnCreate finds the labels and sprite and records the resting scale, OnStart writes the text and
 * starts the rise, and OnTick fades what was found. The end of the rise tween, not the fade
 * counter, destroys the object.
 */
#include "core/components/FloatingText.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace dusk {

void FloatingText::OnCreate() {
    // Must be read before the bounce changes the scale, since ScaleDown returns to it.
    initScale = transform().localScale();
    // One label class serves both: inside a canvas it is the UI label, else the world one.
    for (engine::ui::Label* label : object().GetComponentsInChildren<engine::ui::Label>(true)) {
        auto& slot =
            label->object().GetComponentInParent<engine::ui::Canvas>(true) ? uiLabel_ : worldLabel_;
        // The first label of each kind wins; later ones are neither written nor faded.
        if (!slot) slot = label;
    }
    sprite_ = object().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void FloatingText::OnEnable() {
    if (!BounceOnEnable) return;
    engine::Tweens::ScaleTo(object(), TweenScale, TweenTimeUp)
        .SetEase(TweenEaseTypeUp)
        .OnComplete([this] { ScaleDown(); });
}

void FloatingText::ScaleDown() {
    engine::Tweens::ScaleTo(object(), initScale, TweenTimeDown).SetEase(TweenEaseTypeDown);
}

void FloatingText::DestroySelf() { engine::Engine::Destroy(object()); }

void FloatingText::OnStart() {
    for (engine::ui::Label* label : {worldLabel_.get(), uiLabel_.get()}) {
        if (!label) continue;
        // Read once here, so a text set after the start is not shown.
        label->text = text;
        if (fontSize > 0) label->fontSize = fontSize;
    }
    engine::Vec3 to = transform().localPosition();
    to.y += height;
    engine::Tweens::MoveLocalTo(object(), to, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { DestroySelf(); });
}

void FloatingText::OnTick() {
    // With duration 5 and counter 1.25 alpha is 0.75; a duration of 0 gives 0 and avoids the
    // division.
    const float alpha = duration > 0 ? 1 - counter / duration : 0;
    for (engine::ui::Label* label : {worldLabel_.get(), uiLabel_.get()})
        if (label) label->color.a = alpha;
    if (sprite_) sprite_->color.a = alpha;
    counter += engine::Time::delta();
}

}  // namespace dusk
