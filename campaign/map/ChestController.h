#pragma once
// The earlier sprite-world chest item: one visuals set per state, pictures from the chest's
// definition, and a popup with claim and claim-all once several chests wait on the map.
#include <cstdint>
#include <vector>

#include "campaign/map/ChestState.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
class SpriteRenderer;
}  // namespace dusk::engine
namespace dusk::engine::ui {
class Button;
}

namespace dusk {

struct EventSender;
class ChestObject;
class StageController;

class ChestController : public engine::Behaviour {
  public:
    // From this many claimable chests on, the chest button opens the popup instead of claiming.
    static constexpr int32_t kPopupFrom = 3;
    // The grimoire stands on the last stage of Normal.
    static constexpr int32_t kGrimoireChest = 8;
    static constexpr int32_t kGrimoireStage = 44;

    ChestState state = ChestState::Locked;
    engine::Ref<engine::ui::Button> button, claim, claimAll;
    engine::Ref<engine::SceneObject> popup, playHover;
    engine::Ref<StageController> stage;
    std::vector<engine::Ref<engine::SceneObject>> lockedVisuals, unlockedVisuals, claimedVisuals;
    engine::Ref<engine::SpriteRenderer> lockedChestImage, unlockedChestImage, claimedChestImage;
    engine::Ref<engine::SceneObject> rewardPlatforms;
    engine::Ref<engine::SceneObject> grimoireOfDidozo;  // optional

    ChestState State() const { return state; }
    int32_t Index() const { return _chestIndex; }
    const ChestObject* Chest() const { return _chestObject; }
    bool IsBook() const;

    void SetState(int32_t chestIndex, ChestState value);
    void OnStateChanged();
    void PressedButton();
    void PressedClaim();
    void PressedClaimAll();
    // Fills empty fields from the children by their layout paths; also run when created, then shows
    // the state.
    void CheckAuthoring();

    void OnCreate() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    void OnChestPopupOpen(const EventSender& sender, ChestController& chest);
    void OnAllChestsCollected(const EventSender& sender);

    const ChestObject* _chestObject = nullptr;
    int32_t _chestIndex = 0;
};

}  // namespace dusk
