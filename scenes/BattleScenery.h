#pragma once
// The battlefield's scenery and its presentation: the map pieces of every kingdom and
// environment, the buildings on the start pieces and their debris, the rain and lightning
// overlays, the camera's follow, the recruit burst of the summon cards, the Didozo that wanders
// beside the lane, the depth order of the scenery, the units' way back
// onto the field, and the scene's own question dialog.
#include <string>

namespace dusk::engine {
class ConfigAsset;
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class BattleScenery {
  public:
    static constexpr const char* kBuildingPrefab = "battle/buildings/House";
    static constexpr const char* kDebrisPrefab = "battle/buildings/Rubble";
    static constexpr const char* kPlanksPrefab = "battle/buildings/Planks";
    static constexpr const char* kDamagedPrefab = "battle/buildings/Dust";
    static constexpr const char* kTokenPrefab = "battle/ui/RecruitToken";
    // Where a building's hits come from: a minion's reach, from the height of its line.
    static constexpr float kBuildingHeight = 2.9f;
    // The battle camera: it shows part of the lane, the necromancer's stand low in the view and
    // the enemies' spawn above its top edge, and starts at this height.
    static constexpr float kCameraSize = 5.5f;  // half the view's height
    static constexpr float kCameraStartY = 1.6f;
    // The camera climbs once a minion is above this far below its centre (a negative offset
    // puts the minions in the lower half of the view): from a minion just over its summon line
    // to the minions' ceiling it climbs about 1.2, and the necromancer stays above the card bar.
    static constexpr float kFollowOffset = -1.1f;

    // The map pieces, buildings, debris and the token; and the reach every minion gets for the
    // buildings (after the unit presentation is set, which it extends).
    static void Register();
    // Places the scenery in a battle scene whose camera and battle root are built; `context`
    // is the battle's (a campaign's lays the campaign's maps).
    static void Build(engine::Scene& scene, engine::ConfigAsset* context,
                      engine::SceneObject& camera, engine::SceneObject& root,
                      engine::SceneObject& canvas);
    // The piece prefab names, "battle/maps/<name>".
    static std::string MapPrefab(const std::string& name);
};

}  // namespace dusk
