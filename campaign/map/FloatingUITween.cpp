/*
 * Two tweens that start each other from their end callbacks keep the object moving between its
 * starting anchored y and `height` above it. Fading runs apart from that loop and drives a canvas
 * group's alpha along with a three-value state. The state gates both sides: a fade is refused
 * while another runs, and a tap is forwarded only once a fade in has finished.
 */
#include "campaign/map/FloatingUITween.h"

#include "campaign/map/MagneticCampaignMapArrow.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void FloatingUITween::OnStart() {
    const engine::Vec2 p = engine::ui::RectOf(object()).anchoredPosition();
    initPos = {p.x, p.y, 0};
    DoFloatUpSequence();
}

void FloatingUITween::SetY(float y) {
    engine::ui::RectOf(object()).SetAnchoredPosition({initPos.x, y});
}

void FloatingUITween::DoFloatUpSequence() {
    TweenValue(
        object(), initPos.y, initPos.y + height, time, delay, [this](float v) { SetY(v); },
        [this] { DoFloatDownSequence(); }, false, engine::Ease::OutCubic);
}

void FloatingUITween::DoFloatDownSequence() {
    TweenValue(
        object(), engine::ui::RectOf(object()).anchoredPosition().y, initPos.y, time, delay,
        [this](float v) { SetY(v); }, [this] { DoFloatUpSequence(); }, false,
        engine::Ease::OutCubic);
}

void FloatingUITween::Fade(bool fadeIn) {
    if (fadeState == FadeState::Fading) return;
    CancelSpecialTweens();
    fadeState = FadeState::Fading;
    engine::ui::CanvasGroup* group = fadeGroup.get();
    // Without a canvas group the fade ends at once, so the state still reaches its final value and
    // does not stay at Fading, which would refuse every later fade.
    if (!group) return Faded(fadeIn);
    TweenAlphaCanvas(
        *group, fadeIn ? 1.0f : 0.0f, 0.5f, 0, [this, fadeIn] { Faded(fadeIn); }, true);
}

void FloatingUITween::Faded(bool fadeIn) {
    fadeState = fadeIn ? FadeState::FadedIn : FadeState::FadedOut;
    if (engine::ui::CanvasGroup* group = fadeGroup.get()) {
        group->alpha = fadeIn ? 1.0f : 0.0f;
        group->blocksRaycasts = fadeIn;
    }
}

void FloatingUITween::ButtonPressed() {
    if (fadeState != FadeState::FadedIn) return;
    if (MagneticCampaignMapArrow* m = magneticCampaignManager.get()) m->ArrowPressed();
}

}  // namespace dusk
