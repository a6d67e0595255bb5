#pragma once
// The daily gift chest on the home screen: its controller in the main scene and its entry, a
// prefab the shop's daily deals take, heading the shop page for now.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class ChestGiftScreens {
  public:
    static constexpr const char* kEntryPrefab = "ChestGiftEntry";
    static constexpr const char* kRevealRow = "GiftReveal/Row";
    static constexpr const char* kRevealGift = "GiftReveal/Gift";

    static void Register();
    // The controller in `scene` and the entry at the top of the shop page under `homeCanvas`.
    static void Build(engine::Scene& scene, engine::SceneObject& homeCanvas);
    // The gift-chest reveal's layout on `view`, a full-screen object holding the GiftView.
    static void BuildReveal(engine::SceneObject& view);
};

}  // namespace dusk
