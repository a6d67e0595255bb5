#pragma once
// A minion type's ability preview on the home screen: a window with the type's row of ability
// icons and the popup they open. The console command "abilities <type>" shows it.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class AbilityPreviewScreen {
  public:
    static constexpr const char* kButtonPrefab = "ui/AbilityPreviewButton";

    // The windows "AbilityPreviewWindow" and "AbilityPreviewPopup" under `popups`, inactive.
    static void BuildWindows(engine::SceneObject& popups);
    // The button prefab and the console command.
    static void Register();
};

}  // namespace dusk
