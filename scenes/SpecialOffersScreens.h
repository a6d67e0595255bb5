#pragma once
// Vlad's special offers on the home screen: their manager, the starter section at the top of the
// shop page (the pack, its countdown and the button that opens the special-offers popup) and the
// popup itself.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class ShopView;

class SpecialOffersScreens {
  public:
    // Puts the starter section above everything in the shop page's scroll `content`; the rest
    // moves down while the section shows and back up while it is hidden.
    static void AddStarterSection(engine::SceneObject& content, ShopView& shop);
    // The manager in `scene`, and the popup under `popups`, inactive.
    static void Build(engine::Scene& scene, engine::SceneObject& popups, ShopView& shop);
};

}  // namespace dusk
