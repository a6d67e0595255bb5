#pragma once
// The income boost on the home screen: its controller, the lantern on the reliquary's entry and
// the boost panel at the top of the reliquary window, and the window's tabs.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class IncomeBoostScreens {
  public:
    // The controller, a scene object of the home screen.
    static void BuildController(engine::Scene& scene);
    // Turns `lanternImage` (the entry's picture) into the lantern whose window is `window`.
    static void BuildLantern(engine::SceneObject& lanternImage, engine::SceneObject& window);
    // The boost panel, placed at the top of `window`.
    static void BuildPanel(engine::SceneObject& window);
    // The window's two tabs, over its boost panel and its relic tracks, each with its dot.
    static void BuildTabs(engine::SceneObject& window);
};

}  // namespace dusk
