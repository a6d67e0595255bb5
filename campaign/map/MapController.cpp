#include "campaign/map/MapController.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/CampaignManager.h"
#include "campaign/map/StageControllerV2.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

engine::Color MapController::GetMaterial(StageState state) const {
    switch (state) {
        case StageState::Completed:
            return defeated;
        case StageState::Unlocked:
            return unlocked;
        default:
            return locked;
    }
}

float MapController::SnapPosition(int32_t index) {
    return std::clamp(static_cast<float>(index) / static_cast<float>(kLastStage), 0.0f, 1.0f);
}

void MapController::SnapTo(int32_t index) {
    if (engine::ui::ScrollView* scroll = scrollRect.get())
        scroll->SetVerticalNormalizedPosition(SnapPosition(index));
}

void MapController::OnDataChanged() {
    CampaignManager* campaign = CampaignManager::Instance();
    if (!campaign) return;
    if (kingdomIndex != campaign->CurrentKingdom()) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    const KingdomDifficultyProgress& progress = CampaignManager::Progress();
    int32_t attention = -1;
    int32_t playable = 0;
    try {
        for (size_t i = 0; i < battleStages.size(); ++i) {
            StageControllerV2* item = battleStages[i].get();
            if (!item || i >= progress.progress.size()) continue;
            const StageProgress& p = progress.progress[i];
            // A stage without chests has no flag to read and never needs attention.
            if (attention < 0 && p.state == StageState::Completed && !p.rewardsClaimed.empty() &&
                !p.rewardsClaimed[0])
                attention = static_cast<int32_t>(i);
            if (p.state == StageState::Unlocked) playable = static_cast<int32_t>(i);
            item->SetData(static_cast<int32_t>(i), p,
                          [this](StageState s) { return GetMaterial(s); });
        }
    } catch (const std::out_of_range&) {
        return;  // the stages are still being built
    }
    if (engine::ui::RectTransform* content = scrollContent.get())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (engine::ui::RectTransform* hover = startHover.get();
        hover && static_cast<size_t>(playable) < battleStages.size())
        if (StageControllerV2* stage = battleStages[static_cast<size_t>(playable)].get())
            if (engine::ui::RectTransform* target = stage->ButtonTransform()) {
                hover->object().SetParent(&target->object(), false);
                hover->object().transform().localPosition = {0, 0, 0};
            }
    SnapTo(attention >= 0 ? attention : CampaignManager::CurrentStageIndex());
}

void MapController::OnStart() {
    OnDataChanged();
    CampaignManager::KingdomChanged.Add(this, &MapController::OnKingdomPopulated);
    subscribed_ = true;
}

void MapController::OnDestroy() {
    if (subscribed_)
        CampaignManager::KingdomChanged.Remove(this, &MapController::OnKingdomPopulated);
}

}  // namespace dusk
