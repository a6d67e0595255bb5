/*
 * Turns pointer events into level-up requests to the armory view found above the button. Pointer
 * down only arms the hold; OnTick then repeats PressedButton while it lasts, and pointer up
 * presses once if no repeat came first. Both routes go through PressedButton, which checks the
 * button again each time.
 */
#include "inventory/LevelUpButton.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "inventory/ArmoryView.h"

namespace dusk {

bool LevelUpButton::Interactable() const {
    const engine::ui::Button* b = button.get();
    return b && b->IsInteractable();
}

void LevelUpButton::PressedButton() {
    if (!Interactable()) return;
    ArmoryView* armory = armoryView.get();
    if (!armory) return;
    if (Type == LevelUpType::Minion)
        armory->PressedLevelUpMinion();
    else
        armory->PressedLevelUpNecromancer();
}

void LevelUpButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (Interactable()) holdingButton = true;
}

void LevelUpButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (!holdingButton) return;
    // A hold that already repeated gives nothing more on release.
    if (!pressedOnce && Interactable()) PressedButton();
    Reset();
}

void LevelUpButton::OnDrag(engine::ui::PointerEventData&) {}

void LevelUpButton::OnCreate() {
    armoryView = object().GetComponentInParent<ArmoryView>(true);
    button = GetComponent<engine::ui::Button>();
}

// The tick that brings the wait to zero or below does not press; the next one does. The new wait
// shrinks linearly with the time held: at 0.75 s it is 0.1 - 0.09 * 0.5 = 0.055 s.
void LevelUpButton::OnTick() {
    if (!holdingButton) return;
    if (cooldown > 0) {
        cooldown -= engine::Time::unscaledDelta();
    } else {
        PressedButton();
        pressedOnce = true;
        cooldown = MIN_HOLD_COOLDOWN + (MAX_HOLD_COOLDOWN - MIN_HOLD_COOLDOWN) *
                                           std::clamp(seconds / MAX_HOLD_SECONDS, 0.0f, 1.0f);
    }
    seconds += engine::Time::delta();
}

// Disabling in mid-hold drops the hold, so a later pointer up finds holdingButton false and
// presses nothing.
void LevelUpButton::OnDisable() { Reset(); }

void LevelUpButton::Reset() {
    cooldown = INIT_HOLD_COOLDOWN;
    seconds = 0;
    pressedOnce = false;
    holdingButton = false;
}

}  // namespace dusk
