#include "battle/components/LookAtTarget.h"

#include <algorithm>
#include <cmath>

#include "abilities/framework/AbilitySystem.h"
#include "battle/components/MinionMovement.h"
#include "battle/components/MovementComponent.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

float ClampFacing(float localDegrees, float threshold) {
    float a = std::fmod(localDegrees, 360.0f);
    if (a <= -180.0f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return std::clamp(a, -threshold, threshold);
}

float UpAxisAngle(engine::Vec2 direction) {
    return std::atan2(-direction.x, direction.y) * 57.2957795f;
}

// One write of the final local angle (the same value the world angle and then its clamp
// would leave): a unit already turned as far as it may turn stays untouched, and so does
// everything below its sprite.
void Face(engine::Transform& t, engine::Vec2 direction, bool clamped, float threshold) {
    if (direction.x == 0 && direction.y == 0) return;
    const float world = UpAxisAngle(direction);
    const engine::Transform* parent = t.parent();
    float local = parent ? world - parent->rotation() : world;
    if (clamped) local = ClampFacing(local, threshold);
    t.SetLocalRotation(local);
}

void LookAtTarget::OnTick() {
    engine::SceneObject* sprite = animatorTransform.get();
    if (!sprite) return;
    engine::Vec2 point{};
    bool clamped = true;
    bool found = false;
    if (_override) {
        point = _overridePosition;
        clamped = false;
        found = true;
    } else if (AbilitySystem* a = abilitySystem.get(); a && a->TryLookAt(point, clamped)) {
        found = true;
    } else if (MinionMovement* m = movement.get()) {
        engine::Vec3 p, walker;
        if (m->CloseToTarget() && m->IsValid(m->CachedTarget(), p, walker)) {
            point = {p.x, p.y};
            clamped = true;
            found = true;
        }
    }
    engine::Transform& t = sprite->transform();
    if (!found) {
        t.SetLocalRotation(0);
        return;
    }
    const engine::Vec3 own = t.position();
    Face(t, {point.x - own.x, point.y - own.y}, clamped, AngleThreshold);
}

}  // namespace dusk::battle
