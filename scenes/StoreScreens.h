#pragma once
// The local store's purchase dialog, over every screen and the loading overlay: the product's
// title and price, Buy and Cancel. It shows while the store has a purchase open and answers it;
// after a completed purchase a short celebration shows.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class StoreScreens {
  public:
    // Builds "StoreDialog" under `parent` (a kept object).
    static void BuildPurchaseDialog(engine::SceneObject& parent);
    // Builds the celebration after a completed purchase under `parent`, inactive.
    static void BuildPurchaseView(engine::SceneObject& parent);
};

}  // namespace dusk
