#include "ui/ShowAndHide.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace dusk {

void ShowAndHide::OnCreate() { initScale = object().transform().localScale(); }

void ShowAndHide::OnEnable() {
    hiding = false;
    Grow();
}

void ShowAndHide::Grow() {
    engine::Tweens::ScaleTo(object(), TweenScale, TweenTime)
        .SetEase(TweenEaseTypeUp)
        .OnComplete([this] { ScaleDown(); });
}

void ShowAndHide::ScaleDown() {
    engine::Tweens::ScaleTo(object(), hiding ? engine::Vec3{0, 0, 0} : initScale, TweenTime)
        .SetEase(TweenEaseTypeDown)
        .OnComplete([this] { Disable(); });
}

void ShowAndHide::Disable() {
    if (hiding)
        object().SetActive(false);
    else
        StartRoutine(HideAfterDelay());
}

engine::Routine<> ShowAndHide::HideAfterDelay() {
    co_await engine::Seconds(Delay);
    hiding = true;
    Grow();
}

}  // namespace dusk
