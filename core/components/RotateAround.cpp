/*
 * Each tick adds Speed times real elapsed time to the local rotation.
 */
#include "core/components/RotateAround.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk {

void RotateAround::Stop() {
    stopped = true;
    initSpeed = Speed;
}

void RotateAround::Clear() {
    stopped = false;
    Speed = initSpeed;
}

void RotateAround::OnTick() {
    if (Speed <= 0) return;
    const float dt = engine::Time::unscaledDelta();
    // Clamped at 0 so it cannot reverse: Speed 90 with StopSpeed 30 halts after three seconds.
    if (stopped) Speed = std::max(0.0f, Speed - StopSpeed * dt);
    object().transform().SetLocalRotation(object().transform().localRotation() + Speed * dt);
}

}  // namespace dusk
