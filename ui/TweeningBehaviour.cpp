/*
 * Starts tweens through the engine and files each one's id in the standard or the special list of
 * behaviourSettings. Most starters build a tween and pass it to Track, which applies the timing
 * options, hooks up the completion and records the id; delayed calls record theirs directly. The
 * cancel methods walk those lists, and OnDisable and OnDestroy call them at the end of the
 * object's activity. A tween started elsewhere is cancelled here only if its id was given to
 * AddTweenID.
 */
#include "ui/TweeningBehaviour.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

using engine::Tweens;

// The shared last step of the value, scale, move and opacity tweens. The handle is taken by value,
// and it also serves as the id that is stored.
void TweeningBehaviour::Track(engine::TweenHandle tween, float delay, engine::Ease ease,
                              bool ignoreTimeScale, Action completeAction, bool isSpecialTween) {
    tween.SetDelay(delay).SetEase(ease).SetUnscaled(ignoreTimeScale);
    // The action is optional, and calling an empty std::function throws, hence the test inside the
    // wrapper.
    tween.OnComplete([completeAction = std::move(completeAction)] {
        if (completeAction) completeAction();
    });
    AddTweenID(isSpecialTween, tween);
}

void TweeningBehaviour::TweenValue(engine::SceneObject& target, float fromValue, float toValue,
                                   float time, float delay, std::function<void(float)> updateAction,
                                   Action completeAction, bool isSpecialTween,
                                   engine::Ease easeType, bool ignoreTimeScale) {
    // The update callback gets the same guard as the completion: without one the tween still runs
    // its time and then completes. The callback is moved into the tween, so whatever it captures
    // has to stay valid until the tween ends or is cancelled.
    auto tween = Tweens::Value(&target, fromValue, toValue, time,
                               [updateAction = std::move(updateAction)](float v) {
                                   if (updateAction) updateAction(v);
                               });
    Track(tween, delay, easeType, ignoreTimeScale, std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenValue(engine::SceneObject& target, engine::Color fromValue,
                                   engine::Color toValue, float time, float delay,
                                   std::function<void(engine::Color)> updateAction,
                                   Action completeAction, bool isSpecialTween,
                                   engine::Ease easeType, bool ignoreTimeScale) {
    auto tween = Tweens::Value(&target, fromValue, toValue, time,
                               [updateAction = std::move(updateAction)](engine::Color c) {
                                   if (updateAction) updateAction(c);
                               });
    Track(tween, delay, easeType, ignoreTimeScale, std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenScale(engine::SceneObject& target, float delay, float time,
                                   engine::Vec3 toScale, Action completeAction, bool isSpecialTween,
                                   engine::Ease easeType, bool ignoreTimeScale) {
    Track(Tweens::ScaleTo(target, toScale, time), delay, easeType, ignoreTimeScale,
          std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenScaleLocalPercentage(engine::SceneObject& target, float delay,
                                                  float time, engine::Vec3 percentages,
                                                  const engine::ui::RectTransform& transform,
                                                  Action completeAction, bool isSpecialTween,
                                                  engine::Ease easeType, bool ignoreTimeScale) {
    // The base scale comes from the object of `transform`, which need not be the target, and is
    // read at the call, before any delay has passed. With a base of 0.5 on x, 120 percent gives
    // 120 / 100 * 0.5 = 0.6. Repeated calls therefore compound if the earlier tween has already
    // changed that scale.
    const engine::Vec3 base = transform.object().transform().localScale();
    const engine::Vec3 to{percentages.x / 100 * base.x, percentages.y / 100 * base.y,
                          percentages.z / 100 * base.z};
    TweenScale(target, delay, time, to, std::move(completeAction), isSpecialTween, easeType,
               ignoreTimeScale);
}

void TweeningBehaviour::TweenMove(engine::SceneObject& target, float delay, float time,
                                  engine::Vec3 toPosition, Action completeAction,
                                  bool isSpecialTween, engine::Ease easeType,
                                  bool ignoreTimeScale) {
    Track(Tweens::MoveTo(target, toPosition, time), delay, easeType, ignoreTimeScale,
          std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenMoveLocal(engine::SceneObject& target, float delay, float time,
                                       engine::Vec3 toLocalPosition, Action completeAction,
                                       bool isSpecialTween, engine::Ease easeType,
                                       bool ignoreTimeScale) {
    Track(Tweens::MoveLocalTo(target, toLocalPosition, time), delay, easeType, ignoreTimeScale,
          std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenAlphaCanvas(engine::ui::CanvasGroup& group, float fadeTo, float time,
                                         float delay, Action completeAction, bool isSpecialTween,
                                         engine::Ease easeType, bool ignoreTimeScale) {
    // The target is the group itself rather than a scene object, and its alpha is the value that
    // is tweened.
    Track(Tweens::FieldTo(group, group.alpha, fadeTo, time), delay, easeType, ignoreTimeScale,
          std::move(completeAction), isSpecialTween);
}

void TweeningBehaviour::TweenDelayedCall(engine::SceneObject& target, float delay, Action action,
                                         bool ignoreTimeScale) {
    // Bypasses Track because the delay is the tween's whole length and the action is its payload,
    // leaving no ease or separate completion to set.
    auto tween = Tweens::DelayedCall(&target, delay, [action = std::move(action)] {
        if (action) action();
    });
    tween.SetUnscaled(ignoreTimeScale);
    // Filed as standard, so CancelSpecialTweens leaves a pending call waiting while
    // CancelStandardTweens drops it.
    AddTweenID(false, tween);
}

void TweeningBehaviour::AddTweenID(bool isSpecialTween, engine::TweenId tween) {
    (isSpecialTween ? behaviourSettings.specialTweenIDs : behaviourSettings.tweenIDs)
        .push_back(tween);
}

namespace {
// The lists keep the ids of finished tweens, so each id is checked before it is cancelled. The ids
// also stay listed afterwards, and a second pass skips those no longer live.
void CancelLive(const std::vector<int32_t>& ids) {
    for (int32_t id : ids)
        if (Tweens::IsLive(id)) Tweens::Cancel(id);
}
}  // namespace

void TweeningBehaviour::CancelStandardTweens() { CancelLive(behaviourSettings.tweenIDs); }
void TweeningBehaviour::CancelSpecialTweens() { CancelLive(behaviourSettings.specialTweenIDs); }

void TweeningBehaviour::CancelAllTweens() {
    CancelStandardTweens();
    CancelSpecialTweens();
}

void TweeningBehaviour::OnDisable() {
    Behaviour::OnDisable();
    // Without the setting, tweens are left running while the object is disabled, and their
    // callbacks can still fire.
    if (behaviourSettings.cancelTweensOnDisable) CancelAllTweens();
}

void TweeningBehaviour::OnDestroy() {
    Behaviour::OnDestroy();
    // Done whatever the settings say, since callbacks often capture the behaviour and would
    // otherwise run after it is gone.
    CancelAllTweens();
}

}  // namespace dusk
