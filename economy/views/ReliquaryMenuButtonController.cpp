/*
 * Works out on each tick whether the entry is shown, so it appears once a condition in Shown turns
 * true.
 */
#include "economy/views/ReliquaryMenuButtonController.h"

#include "core/settings/SettingsManager.h"
#include "economy/IncomeSystem.h"
#include "engine/SceneObject.h"

namespace dusk {

bool ReliquaryMenuButtonController::Shown(int32_t minimumTutorialVersion) {
    // With a minimum of 3, version 2 passes here, while version 3 goes on to the checks below.
    if (SettingsManager::TutorialVersion() < minimumTutorialVersion) return true;
    if (IncomeSystem* income = IncomeSystem::Instance();
        income && income->Loaded() && !income->NoProgressMadeInReliquary())
        return true;
    return SettingsManager::ReliquaryUnlocked();
}

void ReliquaryMenuButtonController::OnTick() {
    if (engine::SceneObject* b = Button.get()) b->SetActive(Shown(minimumTutorialVersion));
}

}  // namespace dusk
