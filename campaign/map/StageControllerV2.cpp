/*
 * The item works from its own copy of the stage's progress, taken in SetData together with the
 * kingdom and difficulty it belongs to. OnStateChanged derives visuals and chest states from that
 * copy, and OnTick keeps the button in step with it. A claim goes first to the campaign, then into
 * the copy, and only then starts the two routines for the chest and the rating prompt.
 */
#include "campaign/map/StageControllerV2.h"

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Stage.h"
#include "campaign/map/ChestControllerV2.h"
#include "campaign/map/MapItems.h"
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
    // Taken together with `data`, so a later claim goes to the kingdom and difficulty this
    // progress came from even if the player has switched since.
    _place = CurrentPlace();
    _getMaterial = std::move(materialProvider);
    OnStateChanged();
}

StageControllerV2::MapPlace StageControllerV2::CurrentPlace() {
    const CampaignManager* campaign = CampaignManager::Instance();
    // Without a campaign the place falls back to the defaults, kingdom 0 on Normal.
    if (!campaign) return {};
    return {campaign->CurrentKingdom(), campaign->CurrentDifficulty()};
}

void StageControllerV2::OnStateChanged() {
    // These visuals show for locked stages as well as unlocked ones; only completion hides them.
    for (const auto& v : unlockedVisuals)
        if (engine::SceneObject* o = v.get()) o->SetActive(data.state != StageState::Completed);
    if (engine::ui::Image* image = buttonImage.get(); image && _getMaterial)
        image->color = _getMaterial(data.state);
    if (reward.empty()) return;
    ApplyChestStates(_stageIndex, data, reward.size(),
                     [this](size_t j, const int32_t* chestIndex, ChestState s) {
                         ChestControllerV2* chest = reward[j].get();
                         if (!chest) return;
                         chest->object().SetActive(chestIndex != nullptr);
                         if (chestIndex) chest->SetState(*chestIndex, s);
                     });
}

void StageControllerV2::ApplyChestStates(int32_t stageIndex, const StageProgress& data,
                                         size_t count, const ChestStateSink& apply) {
    // The lookup comes before the loop, so when it throws for an unbuilt stage no chest item has
    // been touched.
    const Stage& stage = CampaignManager::Stage(stageIndex);
    for (size_t j = 0; j < count; ++j) {
        // Items past the stage's chests hide; the stage has fewer chests than the layout.
        if (j >= stage.Chests().size()) {
            apply(j, nullptr, ChestState::Locked);
            continue;
        }
        // Claim flags count only once the stage is completed. For a completed stage with flags
        // {true, false}, chest 0 is Claimed and chest 1 Unlocked; in any other stage state both
        // are Locked.
        ChestState s = ChestState::Locked;
        if (data.state == StageState::Completed)
            s = map_items::Claimed(data, static_cast<int32_t>(j)) ? ChestState::Claimed
                                                                  : ChestState::Unlocked;
        // Passes a pointer into the stage's own chest list; the sinks read it during the call and
        // do not keep it.
        apply(j, &stage.Chests()[j], s);
    }
}

int32_t StageControllerV2::RewardId(const ChestControllerV2& chest) const {
    return map_items::PositionOf(reward, chest);
}

bool StageControllerV2::IsRewardClaimed(const ChestControllerV2& chest) const {
    return map_items::Claimed(data, RewardId(chest));
}

void StageControllerV2::ClaimChest(const ChestControllerV2& chest) {
    ClaimAndOpen(*this, _place, _stageIndex, RewardId(chest), chest.Index(), data);
}

void StageControllerV2::ClaimAndOpen(engine::Behaviour& host, MapPlace place, int32_t stageIndex,
                                     int32_t rewardId, int32_t chestIndex, StageProgress& data) {
    CampaignManager::ClaimChest(place.kingdom, place.difficulty, stageIndex, rewardId);
    // The item's copy is updated here as well, so IsRewardClaimed answers true without waiting for
    // the next SetData. A position outside the flags is skipped, as the list does not grow.
    if (rewardId >= 0 && static_cast<size_t>(rewardId) < data.rewardsClaimed.size())
        data.rewardsClaimed[static_cast<size_t>(rewardId)] = true;
    const bool normal = place.difficulty == StageDifficulty::Normal;
    // On Normal, stage 0 opens chest 7 whatever index the item holds: a chest index of 3 becomes 7
    // there, but stays 3 for stage 0 on another difficulty or for stage 1 on Normal.
    const int32_t index = normal && stageIndex == 0 ? kFirstStageChest : chestIndex;
    const ChestObject* definition = ChestControllerV2::ChestDefinition(index);
    InventoryManager* inventory = InventoryManager::Instance();
    // With no definition or no inventory manager the claim stays recorded but no chest opens; the
    // rating prompt still starts.
    if (definition && inventory)
        inventory->StartRoutine(InventoryManager::OpenChest(*definition, 1, std::nullopt));
    host.StartRoutine(RatingPrompt(stageIndex, place.difficulty));
}

// Static and given its values by copy, so it reads nothing from the item after the wait.
engine::Routine<> StageControllerV2::RatingPrompt(int32_t stageIndex, StageDifficulty difficulty) {
    co_await engine::Seconds(0.5);
    const bool normal = difficulty == StageDifficulty::Normal;
    // Indices count from 0, so the prompt follows claims on the tenth and the forty-fifth stage,
    // on Normal only.
    if (normal && (stageIndex == 9 || stageIndex == 44)) EventManager::ON_RATING_PROMPT();
}

void StageControllerV2::OnTick() {
    const bool playable = data.state == StageState::Unlocked;
    if (engine::ui::Button* b = button.get()) b->interactable = playable;
    // The image stops taking raycasts along with the button, so it does not catch taps meant for
    // what lies behind it.
    if (engine::ui::Image* image = buttonImage.get()) image->raycastTarget = playable;
}

}  // namespace dusk
