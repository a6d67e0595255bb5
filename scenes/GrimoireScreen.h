#pragma once
// The grimoire's page (the Research tab's Grimoire sub-tab) and its node, line and editor-node
// prefabs.
namespace dusk::engine {
class SceneObject;
namespace ui {
class Toggle;
}
}  // namespace dusk::engine

namespace dusk {

class GrimoireScreen {
  public:
    static constexpr const char* kLinePrefab = "Grimoire/Line";
    static constexpr const char* kMockNodePrefab = "Grimoire/MockNode";

    static void Register();
    // Fills `panel` with the five branches over one zoomable canvas, the talent popup and the
    // currencies; `tab` is the sub-tab that shows it, locked until the grimoire is unlocked.
    static void Build(engine::SceneObject& panel, engine::ui::Toggle& tab);
};

}  // namespace dusk
