#pragma once
// The inventory layer over the home screen's pages (the bag screen, the item popups, the odds
// lists and the result popup), the summon page's two altars, and the Bag buttons of the
// Summon and Armory pages, which it finds by name under the canvas.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class InventoryView;

class InventoryScreens {
  public:
    InventoryScreens() = delete;
    // The result popup's layer is drawn above every page; the summon buttons rise above it.
    static constexpr int kLiftedSortingOrder = 1;

    // `canvas` is the home canvas holding "Pages/Content/<page>".
    static InventoryView& Build(engine::SceneObject& canvas);
};

}  // namespace dusk
