/*
 * Polls the settings and the ads manager on each tick and switches the Hide, Loading and
 * AdsDisabled objects to match. Ad removal is tested first and turns the whole object off.
 */
#include "shop/AdsLoading.h"

#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "online/AdsManager.h"

namespace dusk {

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}
}  // namespace

void AdsLoading::OnCreate() {
    if (SettingsManager::RemoveAds()) {
        object().SetActive(false);
        return;
    }
    Show(Loading, false);
    Show(AdsDisabled, false);
}

void AdsLoading::OnTick() {
    if (SettingsManager::RemoveAds()) {
        Show(Hide, true);
        object().SetActive(false);
    } else if (SettingsManager::AdsDisabled()) {
        Show(Loading, false);
        Show(AdsDisabled, true);
        Show(Hide, false);
    } else {
        // One reading decides both objects, so Loading and Hide are never on together in this
        // branch.
        const bool ready = AdsManager::IsReady();
        Show(AdsDisabled, false);
        Show(Loading, !ready);
        Show(Hide, ready);
    }
}

void AdsLoading::OnDisable() {
    Show(Hide, true);
    Show(Loading, false);
}

}  // namespace dusk
