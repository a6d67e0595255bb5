#pragma once
// The campaign page's difficulty picker and kingdom button, the kingdom selection screen the
// button opens (one page per kingdom), and the "campaign" console command that sets progress.
#include <string>
#include <vector>

namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class KingdomSelectionScreen {
  public:
    static constexpr int kSortingOrder = 940;  // under the tombs screen
    static constexpr const char* kSelectorPrefab = "campaign/ui/DifficultySelector";

    // The console command.
    static void Register();
    // The selection screen as a root "KingdomSelection" of `scene` (hidden), and on `page` the
    // picker and the kingdom button that opens the screen; the page's title label "Kingdom"
    // then shows the current kingdom's title.
    static void Build(engine::Scene& scene, engine::SceneObject& page);
    // "campaign progress KINGDOM DIFFICULTY STAGE": everything below the difficulty cleared,
    // its stages cleared up to STAGE (from 0).
    static std::string Command(const std::vector<std::string>& args);
};

}  // namespace dusk
