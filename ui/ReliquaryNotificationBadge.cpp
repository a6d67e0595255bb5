#include "ui/ReliquaryNotificationBadge.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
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

}  // namespace dusk
