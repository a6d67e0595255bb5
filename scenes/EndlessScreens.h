#pragma once
// Endless mode's screens in the main menu: the endless popup with its reward slots, the
// reward pop-up and the chest popup; and the end-of-run screen of the endless battle.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class EndlessPopupView;
class EndlessWaveController;

class EndlessScreens {
  public:
    static constexpr const char* kSlotPrefab = "EndlessRewardSlot";

    // The three popups under `popups`; returns the endless popup (inactive).
    static EndlessPopupView& BuildPopups(engine::SceneObject& popups);
    // The badge on the menu's endless button.
    static void AddBadge(engine::SceneObject& entry);
    // The end-of-run panel over the battle canvas.
    static void BuildTheEnd(engine::SceneObject& canvas, engine::SceneObject& controllers,
                            EndlessWaveController& waves);
};

}  // namespace dusk
