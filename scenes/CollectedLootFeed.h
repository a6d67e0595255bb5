#pragma once
// The collected-loot feed: a column of toasts, one per item that reaches the inventory, with its
// controller. One builder serves the home screen and the battle scene.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class CollectedLootController;

class CollectedLootFeed {
  public:
    static constexpr const char* kToastPrefab = "CollectedLootToast";
    static constexpr float kToastHeight = 64;

    static void Register();
    // The feed under `canvas`, its top edge `top` pixels below the canvas's top.
    static CollectedLootController& Build(engine::SceneObject& canvas, float top);
};

}  // namespace dusk
