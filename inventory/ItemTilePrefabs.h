#pragma once
// The prefabs of the item tiles and list cells: each builds its face's layout (five rank rows)
// and fills the face's references from it. Names: "Inventory/<ClassName>".
#include <functional>
#include <string>

namespace dusk {

namespace engine {
class SceneObject;
}

class ItemTilePrefabs {
  public:
    ItemTilePrefabs() = delete;
    static std::string Name(const char* className) { return std::string("Inventory/") + className; }
    // Registers the tiles and cells of the four faces and their plain members.
    static void RegisterAll();
    // Registers "Inventory/<name>": the tile or cell of `base` (registered by RegisterAll) with
    // `extra` run on its root, for the parts a screen adds from folders this one cannot see.
    static void RegisterVariant(const char* name, const char* base,
                                std::function<void(engine::SceneObject&)> extra);
};

}  // namespace dusk
