/*
 * Sets a target's local z each physics step from its height relative to one shared camera object,
 * giving negative values below the camera and positive ones above it.
 */
#include "battle/misc/ZOrdering.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"

namespace dusk::battle::misc {

void ZOrdering::OnStart() {
    if (!_cam)
        if (engine::Camera* main = engine::Camera::main()) _cam = &main->object();
    if (!_target) _target = &object();
}

void ZOrdering::OnPhysicsStep() {
    engine::SceneObject* cam = _cam.get();
    engine::SceneObject* target = _target.get();
    if (!cam || !target) return;
    engine::Vec3 local = target->transform().localPosition();
    // World heights go in and a local z comes out: a target 5 units below the camera gets 5 / -10
    // = -0.5.
    local.z = (cam->transform().position().y - target->transform().position().y) / -10.0f;
    target->transform().SetLocalPosition(local);
}

}  // namespace dusk::battle::misc
