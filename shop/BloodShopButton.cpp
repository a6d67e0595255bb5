/*
 * Polls the restore and overlay state each tick to set the button's interactable flag; a missing
 * Background counts as off.
 */
#include "shop/BloodShopButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/RestoreManager.h"

namespace dusk {

void BloodShopButton::OnCreate() { button = object().GetComponent<engine::ui::Button>(); }

void BloodShopButton::OnTick() {
    engine::ui::Button* b = button.get();
    if (!b) return;
    const engine::SceneObject* background = Background.get();
    b->interactable = !RestoreManager::IsActive() && !(background && background->activeSelf());
}

}  // namespace dusk
