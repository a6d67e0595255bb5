#pragma once
// The blood rite screens, one per kingdom, and their buttons on the campaign page. Built
// hidden; each kingdom's button opens its own screen and is shown only for that kingdom.

namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class BloodRiteScreen {
  public:
    static constexpr const char* kListItemPrefab = "campaign/ui/BloodRiteListItem";
    // With the tombs screen: over the pages and the account bar, under the splash.
    static constexpr int kSortingOrder = 950;
    // Registers the list item (idempotent).
    static void RegisterListItem();
    // Roots "BloodRiteScreenK1"/"K2" of `scene`; `page` holds the controllers
    // "BloodRiteK1"/"BloodRiteK2", which get their screens, and gets the buttons.
    static void Build(engine::Scene& scene, engine::SceneObject& page);
};

}  // namespace dusk
