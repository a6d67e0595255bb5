#pragma once
// The composition as it is defined, level by level from the object up, from the locals alone:
// what a transform's kept world values must equal bit for bit.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace dusk::test {

inline engine::Vec3 ComposedPoint(const engine::Transform& t, engine::Vec3 local) {
    engine::Vec3 scaled = engine::Vec3::Scale(local, t.localScale());
    engine::Vec2 r = engine::Rotate(scaled.xy(), t.localRotation());
    engine::Vec3 inParent{r.x + t.localPosition().x, r.y + t.localPosition().y,
                          scaled.z + t.localPosition().z};
    return t.parent() ? ComposedPoint(*t.parent(), inParent) : inParent;
}

}  // namespace dusk::test
