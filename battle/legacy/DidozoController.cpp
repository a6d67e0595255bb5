/*
 * Runs one endless routine while the component is enabled: pick a point around Target, tween
 * there, wait for the tween to end, then rest. OnEnable keeps the routine's handle so that
 * OnDisable can stop it.
 */
#include "battle/legacy/DidozoController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace dusk {

float DidozoController::Between(float a, float b) {
    // A draw of 0.25 between -40 and 40 gives -20.
    return a + static_cast<float>(random_.Value()) * (b - a);
}

engine::Vec3 DidozoController::GetRandomPosition() {
    return {Between(XMinRange, XMaxRange), Between(YMinRange, YMaxRange), 0};
}

void DidozoController::OnEnable() { wander_ = StartRoutine(Wander()); }

void DidozoController::OnDisable() { StopRoutine(wander_); }

engine::Routine<> DidozoController::Wander() {
    for (;;) {
        const engine::SceneObject* target = Target.get();
        // Checked every round, so wandering ends once Target is gone, until the next OnEnable.
        if (!target) co_return;
        const engine::Vec3 world = target->transform().position() + GetRandomPosition();
        const engine::Vec3 local = target->transform().InverseTransformPoint(world);
        engine::Tweens::MoveLocalTo(object(), local, MoveSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear);
        co_await engine::While([this] { return engine::Tweens::IsTweening(object()); });
        co_await engine::Seconds(Between(WaitMin, WaitMax));
    }
}

}  // namespace dusk
