#pragma once
// Named sorting layers, drawn in the order they are defined ("Default" first unless the game
// defines otherwise). Canvases and sprites sort by layer, then by their sorting order.
#include <string>
#include <string_view>
#include <vector>

namespace dusk::engine {

class SortingLayers {
  public:
    // Replaces the layer list (back to front). "Default" is kept at the front when missing.
    static void Define(std::vector<std::string> names);
    // The layer's place in the drawing order; an unknown name sorts as "Default".
    static int Order(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace dusk::engine
