#pragma once
// Lookups over an object's descendants.
#include <string_view>
#include <vector>

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class HierarchyExtensions {
  public:
    HierarchyExtensions() = delete;
    // Every descendant tagged `tag`, depth first in child order; none for a leaf.
    static std::vector<engine::SceneObject*> FindObjectsWithTag(const engine::SceneObject& parent,
                                                                std::string_view tag);
};

}  // namespace dusk
