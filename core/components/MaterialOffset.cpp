/*
 * Sends the negated position after the frame's movement, so (2, 3, 0) gives (-2, -3, 0, 0);
 * disabling resets the offset.
 */
#include "core/components/MaterialOffset.h"

#include "engine/Transform.h"

namespace dusk {

void MaterialOffset::Set(engine::Vec4 offset) {
    for (const auto& m : Materials)
        if (m) m->SetVector("_WorldPosOffset", offset);
}

void MaterialOffset::OnLateTick() {
    const engine::Vec3 p = transform().position();
    Set({-p.x, -p.y, -p.z, 0});
}

void MaterialOffset::OnDisable() { Set({}); }

}  // namespace dusk
