#pragma once
// The armory on the home screen's Armory page: the minion panel's card list, bag upgrade and
// quick upgrade, the card upgrade view with its rank path, and the quick-upgrade dialog.
#include <string>

#include "engine/Math.h"

namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class ArmoryView;
class RecyclingScrollList;

class ArmoryScreen {
  public:
    ArmoryScreen() = delete;
    static constexpr const char* kCardRow = "Armory/CardRow";
    static constexpr const char* kQuickUpgradeRow = "Armory/QuickUpgradeRow";
    static constexpr const char* kFloatingText = "Armory/FloatingText";

    // Fills "MinionPanel" (found under `canvas` at the armory page's path) and puts the upgrade
    // view and the dialogs on a canvas of their own under `canvas`. The quick-upgrade scan runs
    // on a root object of `scene`.
    static ArmoryView& Build(engine::Scene& scene, engine::SceneObject& canvas);
    // A vertical recycling list filling `view`, its rows built from `rowPrefab`.
    static RecyclingScrollList& List(engine::SceneObject& view, const std::string& rowPrefab,
                                     float rowHeight);
    // A window under `parent` that shows the minion preview the views pick.
    static void AddMinionPreview(engine::SceneObject& parent, const std::string& name,
                                 engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
};

}  // namespace dusk
