/*
 * Runs the restore window around a single registered manager, which the static functions look up
 * on each call. Activate resets the count and asks the store for the owned products, TryAdd counts
 * arrivals while the window is open, and OnTick keeps the loading overlay up until the time is
 * over. Deactivate then reports the count in a question.
 */
#include "shop/RestoreManager.h"

#include <string>

#include "core/settings/ISettingsScreen.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "platform/store/Store.h"
#include "ui/GUIManager.h"
#include "ui/LoadingController.h"
#include "ui/Question.h"

namespace dusk {

namespace {
engine::ProcessValue<engine::Ref<RestoreManager>>& Latest() {
    static engine::ProcessValue<engine::Ref<RestoreManager>> latest;
    return latest;
}
}  // namespace

RestoreManager* RestoreManager::Instance() { return (*Latest()).get(); }
bool RestoreManager::IsActive() { return Instance() && Instance()->Active; }
int RestoreManager::RestoredCount() { return Instance() ? Instance()->restoredCount : 0; }

void RestoreManager::OnCreate() { *Latest() = this; }
void RestoreManager::OnDestroy() {
    // A newer manager may have registered meanwhile, and its entry must stay.
    if (Instance() == this) *Latest() = nullptr;
}

void RestoreManager::Activate() {
    RestoreManager* m = Instance();
    if (!m) return;
    m->Active = true;
    m->restoredCount = 0;
    m->restoreTime = engine::Time::realSinceStart();
    // The owned products come back through the store's purchase completion.
    platform::Store::Instance().RestorePurchases();
}

void RestoreManager::TryAdd() {
    if (RestoreManager* m = Instance(); m && m->Active) ++m->restoredCount;
}

void RestoreManager::OnTick() {
    if (!Active) return;
    LoadingController::Activate();
    // With the default Timeout, a window opened at 100 s closes on the first tick after 102.5 s.
    if (engine::Time::realSinceStart() > restoreTime + Timeout) Deactivate();
}

void RestoreManager::Deactivate() {
    RestoreManager* m = Instance();
    if (!m) return;
    // Cleared before the overlay is lowered below, or the next OnTick would raise it again. The
    // count stays until the next Activate, so the question can still read it.
    m->Active = false;
    Question q;
    q.titleKey = "RestorePurchases";
    q.titleSheet = "Title";
    q.questionSheet = "TextArea";
    if (RestoredCount() <= 0) {
        q.questionKey = "PurchaseRestoreSuccess";
    } else {
        q.questionKey = "PurchaseRestoreSuccessCount";
        q.questionReplaceKeys = Question::Pairs{{"count", std::to_string(RestoredCount())}};
    }
    q.yesKey = "Okay";
    q.yesSheet = "Button";
    q.centered = true;
    // Whatever the answer, the settings screen that pressed restore shows again.
    q.answer = [](bool) {
        if (ISettingsScreen* settings = ISettingsScreen::Registered()) settings->ShowAgain();
    };
    GUIManager::ShowQuestion(q);
    LoadingController::Deactivate();
}

}  // namespace dusk
