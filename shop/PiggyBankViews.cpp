/*
 * Connects the piggy bank's button, badge and full-jar objects to the manager. The badge redraws
 * when OnChange is raised, while the full-jar objects are polled every tenth frame. A click
 * toggles the popup and then calls Seen on the badge, which hides it and stores the time of the
 * press. A badge created later reads that time to decide whether it starts as seen.
 */
#include "shop/PiggyBankViews.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "shop/PiggyBankManager.h"
#include "shop/PiggyBankPopupView.h"

namespace dusk {

namespace {

bool JarFull() {
    const PiggyBankManager* bank = PiggyBankManager::Instance();
    return PiggyBankManager::IsReady() && bank && bank->Full();
}

}  // namespace

// A press stored at 300 seconds and read at 500 is below the clock, so the badge starts as seen;
// read at 20 seconds it is above the clock, and the key is deleted. Seen gets false here so that
// the stored time is not overwritten.
void PiggyBankNotificationView::OnCreate() {
    const std::vector<engine::SceneObject*> children = object().children();
    if (!notification && !children.empty()) notification = children.front();
    // A press earlier in this run of the application; a larger value is from an earlier run,
    // whose clock started again from zero.
    if (platform::Preferences::Has(kTimestampKey) &&
        platform::Preferences::GetFloat(kTimestampKey) <
            static_cast<float>(engine::Time::realSinceStart()))
        Seen(false);
    else
        platform::Preferences::Delete(kTimestampKey);
}

void PiggyBankNotificationView::OnStart() { StartRoutine(StartUp(), "StartUp"); }

engine::Routine<> PiggyBankNotificationView::StartUp() {
    // The manager has to be ready before its OnChange can be used. The _Update call at the end
    // shows a jar that was already full, for which no change would be raised.
    co_await engine::Until([] { return PiggyBankManager::IsReady(); });
    if (PiggyBankManager* bank = PiggyBankManager::Instance()) {
        bank->OnChange.Add(this, &PiggyBankNotificationView::_Update);
        // Tells OnDestroy that there is a handler to remove; a view destroyed during the wait has
        // none.
        subscribed_ = true;
    }
    _Update();
}

void PiggyBankNotificationView::Seen(bool updatePrefs) {
    if (updatePrefs) {
        platform::Preferences::SetFloat(kTimestampKey,
                                        static_cast<float>(engine::Time::realSinceStart()));
        platform::Preferences::Flush();
    }
    _seen = true;
    _Update();
}

void PiggyBankNotificationView::_Update() {
    engine::SceneObject* badge = notification.get();
    if (!badge) return;
    const PiggyBankManager* bank = PiggyBankManager::Instance();
    badge->SetActive(!_seen && bank && bank->Capacity() <= bank->Blood());
}

void PiggyBankNotificationView::OnDisable() {
    if (engine::SceneObject* badge = notification.get()) badge->SetActive(false);
}

void PiggyBankNotificationView::OnDestroy() {
    if (!subscribed_) return;
    if (PiggyBankManager* bank = PiggyBankManager::Instance())
        bank->OnChange.Remove(this, &PiggyBankNotificationView::_Update);
}

void PiggyBankToggleView::OnCreate() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    if (!_btn) return;
    // Handlers already on the button are dropped, so that a click toggles the popup once.
    _btn->onClick.Clear();
    _btn->onClick.Add(this, &PiggyBankToggleView::OnClick);
}

void PiggyBankToggleView::OnClick() {
    if (PiggyBankPopupView* popup = PiggyBankPopupView::Instance()) popup->Toggle();
    if (PiggyBankNotificationView* badge = piggyBankNotificationView.get()) badge->Seen(true);
}

// The objects start hidden because OnTick leaves them alone until the manager is ready.
void PiggyBankShowWhenActiveView::OnStart() {
    for (const engine::Ref<engine::SceneObject>& o : objects)
        if (engine::SceneObject* object = o.get()) object->SetActive(false);
}

void PiggyBankShowWhenActiveView::OnTick() {
    if (engine::Time::frameCount() % 10 != 0 || !PiggyBankManager::IsReady()) return;
    const bool full = JarFull();
    for (const engine::Ref<engine::SceneObject>& o : objects)
        if (engine::SceneObject* object = o.get())
            if (object->activeSelf() != full) object->SetActive(full);
}

}  // namespace dusk
