/*
 * Compares x and y exactly: a child at (2, 2, 1) becomes (2, 2, 2), while (2, 3, 1) is left alone.
 */
#include "core/components/FixChildrenScale.h"

#include "engine/SceneObject.h"

namespace dusk {

void FixChildrenScale::Fix() {
    for (engine::SceneObject* child : object().children()) {
        const engine::Vec3 s = child->transform().localScale();
        if (s.x == s.y) child->transform().SetLocalScale({s.x, s.x, s.x});
    }
}

}  // namespace dusk
