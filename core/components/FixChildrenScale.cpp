#include "core/components/FixChildrenScale.h"

#include "engine/SceneObject.h"

namespace dusk {

void FixChildrenScale::Fix() {
    for (engine::SceneObject* child : object().children()) {
        engine::Vec3& s = child->transform().localScale;
        if (s.x == s.y) s = {s.x, s.x, s.x};
    }
}

}  // namespace dusk
