#pragma once
// The prefabs of the item tiles and list cells: each builds its face's layout (five rank rows)
// and fills the face's references from it. Names: "Inventory/<ClassName>".
#include <string>

namespace dusk {

class ItemTilePrefabs {
  public:
    ItemTilePrefabs() = delete;
    static std::string Name(const char* className) { return std::string("Inventory/") + className; }
    // Registers the tiles and cells of the four faces and their plain members.
    static void RegisterAll();
};

}  // namespace dusk
