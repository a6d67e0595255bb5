/*
 * Carries one token from Init to Land: Init prepares the flight, OnTick waits out the delay and
 * steps the flight, and Land pays the label and destroys the object. Init has to run first, since
 * started_ holds OnTick back until then, and landed_ keeps a later tick from landing again.
 */
#include "battle/second_generation/TweenController.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/CurrencyGainLabel.h"

namespace dusk::combat_v2 {

void TweenController::Init(engine::SceneObject* target, int32_t amount, CurrencyGainLabel* label,
                           float delay) {
    _target = target;
    _amount = amount;
    _label = label;
    Delay = delay;
    startTime = engine::Time::realSinceStart();
    flight_ = TokenFlight{};
    flight_.Duration = Duration;
    // Passed by address while the numbers are copied: the curve must stay in this object for as
    // long as flight_ uses it.
    flight_.HorizontalOffsetCurve = &HorizontalOffsetCurve;
    flight_.HorizontalOffsetMax = HorizontalOffsetMax;
    flight_.HorizontalOffsetSpeed = HorizontalOffsetSpeed;
    flight_.InitialDeformationTime = InitialDeformationTime;
    flight_.SecondDeformationTime = SecondDeformationTime;
    flight_.Begin(transform(), InitialDeformation, SecondDeformation);
    started_ = true;
}

void TweenController::OnTick() {
    if (!started_ || landed_) return;
    if (engine::Time::realSinceStart() - Delay < startTime) return;
    const engine::SceneObject* target = _target.get();
    if (!target) {
        engine::Engine::Destroy(object());  // the counter went away mid-flight
        return;
    }
    if (flight_.Step(transform(), TokenFlight::WorldPointOf(*target), engine::Time::delta()))
        Land();
}

void TweenController::Land() {
    landed_ = true;
    if (CurrencyGainLabel* label = _label.get()) label->Add(_amount);
    // Tokens landing close together share one punch, because a counter that is still tweening is
    // left alone.
    if (engine::SceneObject* target = _target.get())
        if (engine::SceneObject* counter = target->parent())
            if (!engine::Tweens::IsTweening(*counter))
                engine::Tweens::PunchScale(*counter, targetScaleAmount, targetScaleDuration);
    engine::Engine::Destroy(object());
}

}  // namespace dusk::combat_v2
