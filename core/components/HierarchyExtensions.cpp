/*
 * A recursive walk appends matches to one shared list, each parent before its own descendants.
 */
#include "core/components/HierarchyExtensions.h"

#include "engine/SceneObject.h"

namespace dusk {

namespace {
void Collect(const engine::SceneObject& parent, std::string_view tag,
             std::vector<engine::SceneObject*>& out) {
    for (engine::SceneObject* child : parent.children()) {
        if (child->tag == tag) out.push_back(child);
        // Descends whether or not the child matched, so tagged objects nested in tagged ones are
        // found too; the starting object itself is not tested.
        Collect(*child, tag, out);
    }
}
}  // namespace

std::vector<engine::SceneObject*> HierarchyExtensions::FindObjectsWithTag(
    const engine::SceneObject& parent, std::string_view tag) {
    std::vector<engine::SceneObject*> out;
    Collect(parent, tag, out);
    return out;
}

}  // namespace dusk
