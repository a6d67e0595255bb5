/*
 * SetData stores a copy of a stage's progress, the place it belongs to and the tint function, and
 * OnStateChanged turns them into colours, visuals and chest states. Chest states and claiming are
 * delegated to static methods of StageControllerV2, so both item forms follow the same rules; this
 * class supplies only its own chest type and its button handling.
 */
#include "campaign/map/StageController.h"

#include "campaign/map/ChestController.h"
#include "campaign/map/MapItems.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace dusk {

using map_items::ShowExactly;

void StageController::SetData(int32_t stageIndex, const StageProgress& value,
                              MaterialProvider materialProvider) {
    _stageIndex = stageIndex;
    data = value;
    _place = StageControllerV2::CurrentPlace();
    _getMaterial = std::move(materialProvider);
    OnStateChanged();
}

void StageController::OnStateChanged() {
    if (_getMaterial)
        for (const auto& r : posterizeRenderes)
            if (engine::SpriteRenderer* renderer = r.get())
                renderer->color = _getMaterial(data.state);
    ShowExactly(lockedVisuals, data.state == StageState::Locked);
    ShowExactly(unlockedVisuals, data.state == StageState::Unlocked);
    ShowExactly(completedVisuals, data.state == StageState::Completed);
    // An item without chests returns before ApplyChestStates looks the stage up, so it can be
    // drawn even when the stage is not built yet.
    if (reward.empty()) return;
    StageControllerV2::ApplyChestStates(_stageIndex, data, reward.size(),
                                        [this](size_t j, const int32_t* chestIndex, ChestState s) {
                                            ChestController* chest = reward[j].get();
                                            if (!chest) return;
                                            chest->object().SetActive(chestIndex != nullptr);
                                            if (chestIndex) chest->SetState(*chestIndex, s);
                                        });
}

int32_t StageController::RewardId(const ChestController& chest) const {
    // Gives -1 for a chest that is not in `reward`; Claimed reads that as unclaimed.
    return map_items::PositionOf(reward, chest);
}

bool StageController::IsRewardClaimed(const ChestController& chest) const {
    return map_items::Claimed(data, RewardId(chest));
}

void StageController::ClaimChest(const ChestController& chest) {
    // Two different numbers go along: the chest's position in this item selects the claim flag,
    // while chest.Index() selects which chest is opened. `data` is passed by reference, so the
    // flag changes in this item's copy at once.
    StageControllerV2::ClaimAndOpen(*this, _place, _stageIndex, RewardId(chest), chest.Index(),
                                    data);
}

void StageController::OnTick() {
    if (engine::ui::Button* b = button.get())
        b->object().SetActive(data.state == StageState::Unlocked);
}

}  // namespace dusk
