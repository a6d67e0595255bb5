#include "ui/ReliquaryNotificationViews.h"

#include "campaign/CampaignManager.h"
#include "core/types/StageDifficulty.h"
#include "economy/IncomeBoostController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "platform/Preferences.h"

namespace dusk {

using platform::Preferences;

void ReliquaryNotificationBadge::OnCreate() {
    engine::Behaviour::OnCreate();
    if (engine::ui::Toggle* t = Toggle.get())
        t->onValueChanged.Add(this, &ReliquaryNotificationBadge::OnToggleChanged);
    Init();
}

void ReliquaryNotificationBadge::Init() {
    if (Preferences::Has(_timestampKey)) {
        // The clock restarts with every launch: a mark above it is from an earlier run.
        if (Preferences::GetFloat(_timestampKey) < engine::Time::realSinceStart())
            Seen(false);
        else
            Preferences::Delete(_timestampKey);
    }
    _init = true;
}

void ReliquaryNotificationBadge::Seen(bool updatePrefs) {
    if (updatePrefs)
        Preferences::SetFloat(_timestampKey, static_cast<float>(engine::Time::realSinceStart()));
    _seen = true;
}

void ReliquaryNotificationBadge::OnTick() {
    const engine::ui::Toggle* t = Toggle.get();
    const bool tabOpen = t && t->isOn();
    if (engine::SceneObject* dot = Notification.get()) dot->SetActive(ShouldNotify() && !tabOpen);
}

void ReliquaryNotificationBadge::OnDisable() {
    if (const engine::ui::Toggle* t = Toggle.get(); t && t->isOn()) Seen(true);
    engine::Behaviour::OnDisable();
}

void ReliquaryNotificationBadge::OnToggleChanged(bool isOn) {
    if (!isOn) Seen(true);
}

bool ReliquaryBoosterNotificationView::ShouldNotify() {
    EnsureInit();
    return !_seen && IncomeBoostController::Interactable();
}

bool ReliquaryUpgradesNotificationView::ShouldNotify() {
    EnsureInit();
    return !_seen && IncomeBoostController::CanBuy() && CampaignManager::K2Unlocked();
}

void ReliquaryUpgradesNotificationView::Seen(bool updatePrefs) {
    ReliquaryNotificationBadge::Seen(updatePrefs);
    _count = IncomeBoostController::UpgradesAvailable();
}

void ReliquaryUpgradesNotificationView::Clear() {
    _count = 0;
    _seen = false;
    if (Preferences::Has(_timestampKey)) Preferences::Delete(_timestampKey);
}

void ReliquaryUpgradesToggle::OnCreate() {
    engine::Behaviour::OnCreate();
    toggle = object().GetComponent<engine::ui::Toggle>();
    for (engine::SceneObject* child : object().children()) {
        if (auto* label = child->GetComponentInChildren<engine::ui::Label>(true)) {
            tmp = label;
            toggleString = label->text;
            break;
        }
    }
}

}  // namespace dusk
