/*
 * Sets the tab's visibility again on each tick, so it follows a change in the tutorial version,
 * the bank or the unlock setting.
 */
#include "shop/PiggyBankMenuController.h"

#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "shop/PiggyBankManager.h"

namespace dusk {

bool PiggyBankMenuController::Shown(int32_t minimumTutorialVersion) {
    if (SettingsManager::TutorialVersion() < minimumTutorialVersion) return true;
    PiggyBankManager* bank = PiggyBankManager::Instance();
    // Only a loaded record still at level 0 leaves the decision to PiggyBankUnlocked.
    if (!bank || !bank->IsLoaded || !bank->data || bank->Level() != 0) return true;
    return SettingsManager::PiggyBankUnlocked();
}

void PiggyBankMenuController::OnTick() {
    if (engine::SceneObject* b = Button.get()) b->SetActive(Shown(minimumTutorialVersion));
}

}  // namespace dusk
