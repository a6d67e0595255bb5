#pragma once
// A minion type's ability preview on the home screen: a window with the type's row of ability
// icons and the popup they open. The console command "abilities <type>" shows it. The armory's
// upgrade view builds its row the same way.
#include "engine/Math.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class AbilityPreviewList;

class AbilityPreviewScreen {
  public:
    static constexpr const char* kButtonPrefab = "ui/AbilityPreviewButton";

    // The windows "AbilityPreviewWindow" and "AbilityPreviewPopup" under `popups`, inactive.
    static void BuildWindows(engine::SceneObject& popups);
    // A row `name` of ability icons under `parent` (its centre at `position` from `anchor`)
    // whose icons open the popup "AbilityPreviewPopup" built under `popups`.
    static AbilityPreviewList& BuildRow(engine::SceneObject& parent, const char* name,
                                        engine::Vec2 anchor, engine::Vec2 position,
                                        engine::SceneObject& popups);
    // The button prefab and the console command.
    static void Register();
};

}  // namespace dusk
