#pragma once
// The inventory layer over the home screen's pages (the bag screen, the item popups, the odds
// lists and the result popup), the summon page's two altars, and the Bag buttons of the
// Summon and Armory pages, which it finds by name under the canvas.
#include <string>

#include "engine/Math.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BagObject;
class BagView;
class InventoryPooledDataProvider;
class InventoryView;

class InventoryScreens {
  public:
    InventoryScreens() = delete;
    // The result popup's layer is drawn above every page; the summon buttons rise above it.
    static constexpr int kLiftedSortingOrder = 1;

    // `canvas` is the home canvas holding "Pages/Content/<page>".
    static InventoryView& Build(engine::SceneObject& canvas);
    // A scrolling list of one bag's cells (`cell` an item tile prefab), and a grid of its tiles.
    static InventoryPooledDataProvider& AddBagList(engine::SceneObject& parent,
                                                   const std::string& name, engine::Vec2 anchor,
                                                   engine::Vec2 position, engine::Vec2 size,
                                                   const char* cell, BagObject* bag,
                                                   engine::SceneObject* providerOn = nullptr);
    static BagView& AddBagGrid(engine::SceneObject& parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size, const char* tile,
                               BagObject* bag, int columns);
};

}  // namespace dusk
