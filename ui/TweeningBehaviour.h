#pragma once
// Base of the scene behaviours that animate themselves through the tween engine. Every tween it
// starts is recorded by id, so the base can cancel them: always when the object is destroyed,
// and when it is disabled if its settings ask for it. Special tweens (endless loops, say) go to
// a list of their own, so a view can stop them while its other tweens go on.
//
// Note the argument order: value and opacity tweens take the time before the delay, scale and
// move tweens the delay before the time.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "ui/TweeningBehaviourSettingsData.h"

namespace dusk::engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk {

class TweeningBehaviour : public engine::Behaviour {
  public:
    using Action = std::function<void()>;

    TweeningBehaviourSettingsData behaviourSettings;

    void TweenValue(engine::SceneObject& target, float fromValue, float toValue, float time,
                    float delay = 0, std::function<void(float)> updateAction = {},
                    Action completeAction = {}, bool isSpecialTween = false,
                    engine::Ease easeType = engine::Ease::NotSet, bool ignoreTimeScale = false);
    void TweenValue(engine::SceneObject& target, engine::Color fromValue, engine::Color toValue,
                    float time, float delay = 0,
                    std::function<void(engine::Color)> updateAction = {},
                    Action completeAction = {}, bool isSpecialTween = false,
                    engine::Ease easeType = engine::Ease::NotSet, bool ignoreTimeScale = false);
    void TweenScale(engine::SceneObject& target, float delay, float time, engine::Vec3 toScale,
                    Action completeAction = {}, bool isSpecialTween = false,
                    engine::Ease easeType = engine::Ease::NotSet, bool ignoreTimeScale = false);
    // The end scale is percentages / 100 times the element's local scale read now, per axis.
    void TweenScaleLocalPercentage(engine::SceneObject& target, float delay, float time,
                                   engine::Vec3 percentages,
                                   const engine::ui::RectTransform& transform,
                                   Action completeAction = {}, bool isSpecialTween = false,
                                   engine::Ease easeType = engine::Ease::NotSet,
                                   bool ignoreTimeScale = false);
    void TweenMove(engine::SceneObject& target, float delay, float time, engine::Vec3 toPosition,
                   Action completeAction = {}, bool isSpecialTween = false,
                   engine::Ease easeType = engine::Ease::NotSet, bool ignoreTimeScale = false);
    void TweenMoveLocal(engine::SceneObject& target, float delay, float time,
                        engine::Vec3 toLocalPosition, Action completeAction = {},
                        bool isSpecialTween = false, engine::Ease easeType = engine::Ease::NotSet,
                        bool ignoreTimeScale = false);
    void TweenAlphaCanvas(engine::ui::CanvasGroup& group, float fadeTo, float time, float delay = 0,
                          Action completeAction = {}, bool isSpecialTween = false,
                          engine::Ease easeType = engine::Ease::NotSet,
                          bool ignoreTimeScale = false);
    // Always a standard tween.
    void TweenDelayedCall(engine::SceneObject& target, float delay, Action action,
                          bool ignoreTimeScale = false);

    // Records a tween started directly with the engine, so it is cancelled with the rest.
    void AddTweenID(bool isSpecialTween, engine::TweenId tween);
    void CancelStandardTweens();
    void CancelSpecialTweens();
    void CancelAllTweens();

    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Track(engine::TweenHandle tween, float delay, engine::Ease ease, bool ignoreTimeScale,
               Action completeAction, bool isSpecialTween);
};

}  // namespace dusk
