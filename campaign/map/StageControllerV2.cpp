#include "campaign/map/StageControllerV2.h"

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Stage.h"
#include "campaign/map/ChestControllerV2.h"
#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ChestObject.h"
#include "inventory/InventoryManager.h"

namespace dusk {

namespace {
// The first stage of Normal always opens the starter chest.
constexpr int32_t kFirstStageChest = 7;
}  // namespace

engine::ui::RectTransform* StageControllerV2::ButtonTransform() const {
    engine::ui::Button* b = button.get();
    return b ? b->object().GetComponent<engine::ui::RectTransform>() : nullptr;
}

void StageControllerV2::SetData(int32_t stageIndex, const StageProgress& value,
                                MaterialProvider materialProvider) {
    _stageIndex = stageIndex;
    data = value;
    _getMaterial = std::move(materialProvider);
    OnStateChanged();
}

void StageControllerV2::OnStateChanged() {
    for (const auto& v : unlockedVisuals)
        if (engine::SceneObject* o = v.get()) o->SetActive(data.state != StageState::Completed);
    if (engine::ui::Image* image = buttonImage.get(); image && _getMaterial)
        image->color = _getMaterial(data.state);
    if (reward.empty()) return;
    const Stage& stage = CampaignManager::Stage(_stageIndex);
    for (size_t j = 0; j < reward.size(); ++j) {
        ChestControllerV2* chest = reward[j].get();
        if (!chest) continue;
        // Items past the stage's chests hide; the stage has fewer chests than the layout.
        if (j >= stage.Chests().size()) {
            chest->object().SetActive(false);
            continue;
        }
        chest->object().SetActive(true);
        ChestState s = ChestState::Locked;
        if (data.state == StageState::Completed)
            s = IsRewardClaimed(*chest) ? ChestState::Claimed : ChestState::Unlocked;
        chest->SetState(stage.Chests()[j], s);
    }
}

int32_t StageControllerV2::RewardId(const ChestControllerV2& chest) const {
    for (size_t j = 0; j < reward.size(); ++j)
        if (reward[j].get() == &chest) return static_cast<int32_t>(j);
    return -1;
}

bool StageControllerV2::IsRewardClaimed(const ChestControllerV2& chest) const {
    const int32_t j = RewardId(chest);
    return j >= 0 && static_cast<size_t>(j) < data.rewardsClaimed.size() &&
           data.rewardsClaimed[static_cast<size_t>(j)];
}

void StageControllerV2::ClaimChest(const ChestControllerV2& chest) {
    const int32_t rewardId = RewardId(chest);
    CampaignManager::ClaimChest(_stageIndex, rewardId);
    if (static_cast<size_t>(rewardId) < data.rewardsClaimed.size())
        data.rewardsClaimed[static_cast<size_t>(rewardId)] = true;
    const bool normal = CampaignManager::Get().CurrentDifficulty() == StageDifficulty::Normal;
    const int32_t index = normal && _stageIndex == 0 ? kFirstStageChest : chest.Index();
    const ChestObject* definition = ChestControllerV2::ChestDefinition(index);
    InventoryManager* inventory = InventoryManager::Instance();
    if (definition && inventory)
        inventory->StartRoutine(InventoryManager::OpenChest(*definition, 1, std::nullopt));
    StartRoutine(RatingPrompt());
}

engine::Routine<> StageControllerV2::RatingPrompt() {
    co_await engine::Seconds(0.5);
    const bool normal = CampaignManager::Get().CurrentDifficulty() == StageDifficulty::Normal;
    if (normal && (_stageIndex == 9 || _stageIndex == 44)) EventManager::ON_RATING_PROMPT();
}

void StageControllerV2::OnTick() {
    const bool playable = data.state == StageState::Unlocked;
    if (engine::ui::Button* b = button.get()) b->interactable = playable;
    if (engine::ui::Image* image = buttonImage.get()) image->raycastTarget = playable;
}

}  // namespace dusk
