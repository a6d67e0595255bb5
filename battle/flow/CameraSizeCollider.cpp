/*
 * Fits a box collider to part of the camera's view by turning two viewport corners into world
 * points once, at start. Without a main camera or a collider it changes nothing.
 */
#include "battle/flow/CameraSizeCollider.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/physics/BoxCollider.h"

namespace dusk::battle {

void CameraSizeCollider::OnCreate() {
    if (!_collider) _collider = object().GetComponent<engine::BoxCollider>();
}

void CameraSizeCollider::OnStart() {
    const engine::Camera* cam = engine::Camera::main();
    engine::BoxCollider* box = _collider.get();
    if (!cam || !box) return;
    const engine::Vec3 a = cam->ViewportToWorldPoint({min.x, min.y, cam->nearClip});
    const engine::Vec3 b = cam->ViewportToWorldPoint({max.x, max.y, cam->nearClip});
    // Sorting each axis keeps min below max even if the corners were given in reverse.
    _bounds.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    _bounds.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    const engine::Vec3 origin = object().transform().position();
    const engine::Vec3 scale = object().transform().lossyScale();
    // A zero scale counts as 1 to avoid dividing by zero. With scale 2, centre 5 and origin 1 the
    // offset is 2.
    const float sx = scale.x != 0 ? scale.x : 1;
    const engine::Vec2 centre = _bounds.center();
    // The offset is divided by the x scale on both axes, as the layout data expects.
    box->offset = {(centre.x - origin.x) / sx, (centre.y - origin.y) / sx};
    box->size = _bounds.size();
}

}  // namespace dusk::battle
