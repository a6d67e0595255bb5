#pragma once
// Sorting layers from back to front. Renderers name one; names not defined draw after all the
// defined ones, in name order.
#include <string>
#include <string_view>
#include <vector>

namespace dusk::engine {

class SortingLayers {
  public:
    // Replaces the list (back first); "Default" is added at the front when missing.
    static void Define(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    // Position in the list; Names().size() for an unknown name.
    static int Order(std::string_view name);
};

}  // namespace dusk::engine
