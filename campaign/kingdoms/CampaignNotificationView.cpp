/*
 * Lights a badge while the campaign has unlocked chests, following kingdom changes while enabled.
 */
#include "campaign/kingdoms/CampaignNotificationView.h"

#include "campaign/CampaignManager.h"
#include "engine/SceneObject.h"

namespace dusk {

void CampaignNotificationView::OnCreate() {
    if (!notification && !object().children().empty()) notification = object().children().front();
}

void CampaignNotificationView::Refresh() {
    engine::SceneObject* n = notification.get();
    if (!n) return;
    bool lit = false;
    // Without a manager or kingdoms there is nothing to count and the badge stays dark.
    if (CampaignManager::Instance() && !CampaignManager::Kingdoms().empty())
        lit = CampaignManager::UnlockedChestCount() > 0;
    n->SetActive(lit);
}

void CampaignNotificationView::OnEnable() {
    CampaignManager::KingdomChanged.Add(this, &CampaignNotificationView::Refresh);
    // Changes raised while disabled went unheard, so the badge is brought up to date at once.
    Refresh();
}

void CampaignNotificationView::OnDisable() {
    CampaignManager::KingdomChanged.Remove(this, &CampaignNotificationView::Refresh);
    if (engine::SceneObject* n = notification.get()) n->SetActive(false);
}

}  // namespace dusk
