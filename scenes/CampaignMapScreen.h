#pragma once
// The campaign maps, one scrolling column of stage items per kingdom under the campaign page's
// map holders, and the start-level popup their stages open.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BagObject;
class BagView;
class InventoryPooledDataProvider;
class StartLevelPopupView;

class CampaignMapScreen {
  public:
    static constexpr const char* kEnemyRowPrefab = "campaign/ui/EnemyRow";
    static constexpr int kStages = 45;
    static constexpr int kChestsPerStage = 2;

    // The popup under `canvas`, then the first kingdom's map under its holder; the second's
    // is made under its holder when that kingdom first becomes the current one.
    static void Build(engine::SceneObject& canvas, engine::SceneObject& mapK1,
                      engine::SceneObject& mapK2);
    static StartLevelPopupView& BuildStartLevelPopup(engine::SceneObject& canvas);
    // The title, enemy rows, powers and buttons of a start-level popup's window; `lower` moves
    // the middle parts down for a popup that shows more above them.
    static void LayOutStartLevelPopup(engine::SceneObject& window, StartLevelPopupView& popup,
                                      float lower);
    struct TeamPicker {
        BagView& team;
        InventoryPooledDataProvider& cards;
    };
    // The team's tiles at the window's top and the owned cards not in it below them; a tapped
    // card joins the team, a tapped team tile leaves it (both find the list's provider on the
    // window). `team` may be set later (the tomb popup switches it per faction).
    static TeamPicker AddTeamPicker(engine::SceneObject& window, BagObject* team);
    static void BuildMap(engine::SceneObject& holder, int kingdomIndex, StartLevelPopupView& popup);
};

}  // namespace dusk
