/*
 * Registers the first kingdom's controller and unlocks its track after loading when the extended
 * offline earnings are owned and it is still locked.
 */
#include "campaign/bloodrite/BloodRiteControllerK1.h"

#include "core/settings/SettingsManager.h"

namespace dusk {

void BloodRiteControllerK1::OnCreate() {
    BloodRiteController::OnCreate();
    *instance = this;
    UseConfigAsset("Campaign/BloodRiteConfigK1");
}

void BloodRiteControllerK1::AfterLoad() {
    if (kingdomIndex == 0 && !Unlocked() && SettingsManager::ExtendOfflineEarnings()) Unlock();
}

}  // namespace dusk
