#pragma once
// A chest item on a stage of the campaign map: small while its stage is not won, large while
// it waits to be claimed, gone once claimed. Pressing it claims it through its stage item.
#include <cstdint>

#include "campaign/map/ChestState.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk {

class ChestController;
struct EventSender;
class ChestObject;
class StageControllerV2;

class ChestControllerV2 : public engine::Behaviour {
  public:
    static constexpr float CHEST_SIZE_LOCKED = 1;
    static constexpr float CHEST_SIZE_UNLOCKED = 1.5f;

    ChestState state = ChestState::Locked;
    engine::Ref<engine::ui::Button> button, claim, claimAll;
    engine::Ref<engine::SceneObject> popup, playHover;
    engine::Ref<StageControllerV2> stage;
    engine::Ref<engine::ui::RectTransform> chest;
    engine::Ref<engine::SceneObject> unlockedVisuals;

    ChestState State() const { return state; }
    int32_t Index() const { return _chestIndex; }
    // The chests database's definition; null when neither the index nor a fallback exists.
    const ChestObject* Chest() const { return _chestObject; }
    // The chests database's definition at `index` (its fallback for an unknown one), or null.
    static const ChestObject* ChestDefinition(int32_t index);

    void SetState(int32_t chestIndex, ChestState value);
    void OnStateChanged();
    void PressedButton() { PressedClaim(); }
    void PressedClaim();
    void PressedClaimAll();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnChestPopupOpen(const EventSender& sender, ChestController& chest);
    void OnAllChestsCollected(const EventSender& sender);

    const ChestObject* _chestObject = nullptr;
    int32_t _chestIndex = 0;
};

}  // namespace dusk
