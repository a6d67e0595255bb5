#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace dusk::engine {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, localScale);
    Vec2 r = Rotate(scaled.xy(), localRotation);
    Vec3 inParent{r.x + localPosition.x, r.y + localPosition.y, scaled.z + localPosition.z};
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition;
    Vec2 r = Rotate(d.xy(), -localRotation);
    auto inv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {inv(r.x, localScale.x), inv(r.y, localScale.y), inv(d.z, localScale.z)};
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    Vec2 r = Rotate(local.xy(), rotation());
    return {r.x, r.y, local.z};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

Vec2 Transform::right() const { return Rotate({1, 0}, rotation()); }
Vec2 Transform::up() const { return Rotate({0, 1}, rotation()); }

}  // namespace dusk::engine
