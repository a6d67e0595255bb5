/*
 * Switches the badge by listening to the kingdom's controller and combining its state with a seen
 * mark. The mark is held in memory and, when the player uses the screen's button, also stored as
 * the seconds since the game started.
 */
#include "campaign/bloodrite/BloodRiteNotificationView.h"

#include "campaign/bloodrite/BloodRiteController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/Preferences.h"

namespace dusk {

std::string BloodRiteNotificationView::TimestampKey() const {
    return _timestampKey + std::to_string(kingdomIndex);
}

void BloodRiteNotificationView::OnCreate() {
    if (object().childCount() > 0) _notification = &object().child(0);
    const std::string key = TimestampKey();
    // With 300 stored, a run 400 seconds old keeps the mark, while one 20 seconds old deletes it.
    if (!platform::Preferences::Has(key)) return;
    // A mark from a run that had gone on longer than this one has is from an earlier start.
    if (platform::Preferences::GetFloat(key) < engine::Time::realSinceStart())
        Seen(false);
    else
        platform::Preferences::Delete(key);
}

void BloodRiteNotificationView::OnEnable() {
    subscribed_ = BloodRiteController::ForKingdom(kingdomIndex);
    if (!subscribed_) return;
    subscribed_->OnChange.Add(this, &BloodRiteNotificationView::Redraw);
    subscribed_->OnUnlock.Add(this, &BloodRiteNotificationView::Redraw);
    Redraw();
}

void BloodRiteNotificationView::OnDisable() {
    if (subscribed_) {
        subscribed_->OnChange.Remove(this, &BloodRiteNotificationView::Redraw);
        subscribed_->OnUnlock.Remove(this, &BloodRiteNotificationView::Redraw);
        subscribed_ = nullptr;
    }
    if (engine::SceneObject* n = _notification.get()) n->SetActive(false);
}

void BloodRiteNotificationView::Seen(bool updatePrefs) {
    if (updatePrefs)
        platform::Preferences::SetFloat(TimestampKey(),
                                        static_cast<float>(engine::Time::realSinceStart()));
    _seen = true;
    Redraw();
}

void BloodRiteNotificationView::Redraw() {
    const BloodRiteController* c = BloodRiteController::ForKingdom(kingdomIndex);
    engine::SceneObject* n = _notification.get();
    if (!c || !n) return;
    // The seen mark silences a locked track alone; a bought one keeps its badge until the waiting
    // milestones are collected.
    n->SetActive(c->CanCollect() && !(!c->Unlocked() && _seen));
}

}  // namespace dusk
