#pragma once
// The necromancer's figure on the armory page (seventeen parts dressed by the gear manager), the
// gear manager itself, and the wardrobe: its button on the page and its popup.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class CharacterController;
class WardrobePopup;

class ArmoryFigure {
  public:
    ArmoryFigure() = delete;
    static constexpr const char* kLibrary = "Inventory/Character/NecromancerFigure";
    static constexpr const char* kHalloweenSkin = "Wardrobe/Skins/Halloween Necromancer";
    static constexpr const char* kChristmasSkin = "Wardrobe/Skins/Christmas Necromancer";

    // "Character" under `panel`, wearing the first tier's look.
    static engine::SceneObject& BuildFigure(engine::SceneObject& panel);
    // The gear manager on a root object of its own (it must run while the page is hidden).
    static CharacterController& AddController(engine::Scene& scene, engine::SceneObject& figure);
    // "Wardrobe" at the bottom of `panel`.
    static void BuildWardrobeButton(engine::SceneObject& panel);
    // The popup with one tile per skin of the wardrobe, under the popups canvas.
    static WardrobePopup& BuildWardrobePopup(engine::SceneObject& popups);
};

}  // namespace dusk
