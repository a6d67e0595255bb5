/*
 * Picks a minion on the physics step and eases the camera towards it on each tick. OnStart forgets
 * the old target and puts the camera at its lowest place, the limit's height plus offsetCamera.
 * The target is held in `_target` between the two callbacks and replaced only when that is empty.
 */
#include "battle/misc/FollowTarget.h"

#include <limits>

#include "core/units/TargetLookup.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/tween/Curves.h"

namespace dusk::battle::misc {

engine::Vec3 DampedMoveStep(engine::Vec3 current, engine::Vec3 target, float time,
                            float deltaTime) {
    // Zero or negative time jumps straight to the target.
    if (time <= 0) return target;
    // The velocity is dropped after each step, so no speed builds up between frames. A larger
    // `time` makes a slower move: 5 gives a smoothing time of 0.25.
    engine::Vec3 velocity{};
    return engine::SmoothDamp(current, target, velocity, time * 0.05f,
                              std::numeric_limits<float>::infinity(), deltaTime);
}

void FollowTarget::OnStart() {
    _target = nullptr;
    engine::Camera* cam = _camera.get();
    engine::SceneObject* limit = limitCamera.get();
    if (!cam || !limit) return;
    const engine::Vec3 p = cam->transform().position();
    cam->transform().SetPosition({p.x, limit->transform().position().y + offsetCamera, p.z});
}

ITargetable* FollowTarget::PickTarget() const {
    const engine::Camera* cam = _camera.get();
    const engine::SceneObject* limit = limitCamera.get();
    // Above its limit the camera only moves on for minions beyond that limit.
    const bool aboveLimit =
        limit && cam && cam->transform().position().y >= limit->transform().position().y;
    const float limitY = limit ? limit->transform().position().y : 0;
    ITargetable* best = nullptr;
    float bestY = 0;
    for (const auto& [id, entry] : TargetLookup::Minions()) {
        ITargetable* t = entry.target.get();
        if (!t) continue;
        const float y = t->Position().y;
        // With the limit at 0 and the camera at 3.5, minions at -1 and 0 are passed over and one
        // at 2 can be chosen. A camera below the limit takes minions at any height.
        if (aboveLimit && y <= limitY) continue;
        // Foremost means highest; on a tie the first one met stays.
        if (!best || y > bestY) {
            best = t;
            bestY = y;
        }
    }
    return best;
}

void FollowTarget::OnPhysicsStep() {
    // A minion that overtakes the current target does not take the camera from it.
    if (!_target) _target = PickTarget();
}

void FollowTarget::OnTick() {
    ITargetable* t = _target.get();
    engine::Camera* cam = _camera.get();
    if (!t || !cam) return;
    float height = t->Position().y;
    // A target at -2 with the limit at 0 counts as 0, so the default offset aims the camera at
    // 3.5.
    if (const engine::SceneObject* limit = limitCamera.get())
        if (height < limit->transform().position().y) height = limit->transform().position().y;
    const engine::Vec3 p = cam->transform().position();
    cam->transform().SetPosition(
        DampedMoveStep(p, {p.x, height + offsetCamera, p.z}, focusSpeed, engine::Time::delta()));
}

}  // namespace dusk::battle::misc
