/*
 * Connects a campaign page button to the blood rite screen and its badge. A click flips the
 * screen's active state and marks the badge seen, and the campaign's kingdom event decides whether
 * the container shows.
 */
#include "campaign/bloodrite/BloodRiteButton.h"

#include "campaign/CampaignManager.h"
#include "campaign/bloodrite/BloodRiteNotificationView.h"
#include "campaign/bloodrite/BloodRiteView.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk {

void BloodRiteButton::OnCreate() {
    Button::OnCreate();
    if (!view) view = engine::Engine::FindObjectOfType<BloodRiteView>(true);
    onClick.Add(this, &BloodRiteButton::Toggle);
    // This event is static and outlives the button, so OnDestroy has to take the handler off
    // again.
    CampaignManager::KingdomChanged.Add(this, &BloodRiteButton::KingdomChanged);
}

void BloodRiteButton::OnStart() {
    Button::OnStart();
    // The screen starts hidden.
    if (BloodRiteView* v = view.get(); v && v->object().activeSelf()) v->object().SetActive(false);
    // Sets the container's first state without waiting for a kingdom change.
    KingdomChanged();
}

void BloodRiteButton::OnDestroy() {
    CampaignManager::KingdomChanged.Remove(this, &BloodRiteButton::KingdomChanged);
    Button::OnDestroy();
}

void BloodRiteButton::KingdomChanged() {
    const CampaignManager* campaign = CampaignManager::Instance();
    if (engine::SceneObject* c = container.get(); c && campaign)
        c->SetActive(kingdomIndex == campaign->currentKingdom);
}

void BloodRiteButton::Toggle() {
    if (BloodRiteView* v = view.get()) v->object().SetActive(!v->object().activeSelf());
    // Runs on closing as well as opening, so the stored time moves forward with both.
    if (BloodRiteNotificationView* n = notificationView.get()) n->Seen(true);
}

}  // namespace dusk
