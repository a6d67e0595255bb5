#pragma once
// The limited offers on the home screen: their manager (with the store components that take a
// purchase left pending by a kill), the purchase popup, the list of offers, and the entry
// button on the campaign page.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class LimitedOfferScreens {
  public:
    // The prefabs of the popup's slots and choices and of the list's entries.
    static void Register();
    // The manager in `scene`, the popup and the list under `popups` (inactive), the entry on
    // `page`.
    static void Build(engine::Scene& scene, engine::SceneObject& popups, engine::SceneObject& page);
};

}  // namespace dusk
