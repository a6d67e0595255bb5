/*
 * Shows a map chest by its state and claims it on a press. SetState looks up the definition and
 * stores the state before OnStateChanged scales or hides the picture. A claim runs through
 * PressedClaim whether it comes from the button or from the collect-all event, and the stage item
 * is told before the state turns Claimed. OnCreate and OnDestroy pair the event registrations.
 */
#include "campaign/map/ChestControllerV2.h"

#include "campaign/map/StageControllerV2.h"
#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ChestObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"

namespace dusk {

const ChestObject* ChestControllerV2::ChestDefinition(int32_t index) {
    // Resolved each time: the database outlives a map but not a test's reset of the assets.
    const ItemDatabaseObject* chests = InventoryManager::ChestsDatabase();
    // An item of another type yields null, just like a missing database.
    return chests ? dynamic_cast<const ChestObject*>(chests->GetItem(index)) : nullptr;
}

void ChestControllerV2::SetState(int32_t chestIndex, ChestState value) {
    _chestIndex = chestIndex;
    _chestObject = ChestDefinition(chestIndex);
    state = value;
    OnStateChanged();
}

void ChestControllerV2::OnStateChanged() {
    if (engine::ui::RectTransform* picture = chest.get()) {
        picture->object().SetActive(state != ChestState::Claimed);
        // Unlocked scales all three axes to 1.5 and the other states to 1; Claimed gets 1 as well
        // but is already hidden.
        const float size = state == ChestState::Unlocked ? CHEST_SIZE_UNLOCKED : CHEST_SIZE_LOCKED;
        picture->object().transform().SetLocalScale({size, size, size});
    }
    if (engine::SceneObject* visuals = unlockedVisuals.get())
        visuals->SetActive(state == ChestState::Unlocked);
}

void ChestControllerV2::PressedClaim() {
    // Lets a repeated press or a collect-all event after a claim pass without effect.
    if (state != ChestState::Unlocked) return;
    if (StageControllerV2* owner = stage.get()) owner->ClaimChest(*this);
    state = ChestState::Claimed;
    OnStateChanged();
}

void ChestControllerV2::PressedClaimAll() { EventManager::ON_ALL_CHESTS_COLLECTED(); }

void ChestControllerV2::OnCreate() {
    EventManager::CHEST_POPUP_OPEN.Add(this, &ChestControllerV2::OnChestPopupOpen);
    EventManager::ALL_CHESTS_COLLECTED.Add(this, &ChestControllerV2::OnAllChestsCollected);
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, &ChestControllerV2::PressedButton);
}

void ChestControllerV2::OnDestroy() {
    // Both registrations point at this object, so they must not outlive it.
    EventManager::CHEST_POPUP_OPEN.Remove(this, &ChestControllerV2::OnChestPopupOpen);
    EventManager::ALL_CHESTS_COLLECTED.Remove(this, &ChestControllerV2::OnAllChestsCollected);
}

// The event carries a ChestController, never this type, so the popup closes without a check for
// the sender.
void ChestControllerV2::OnChestPopupOpen(const EventSender&, ChestController&) {
    if (engine::SceneObject* p = popup.get()) p->SetActive(false);
}

// A chest without a definition counts as an ordinary one and is claimed with the rest.
void ChestControllerV2::OnAllChestsCollected(const EventSender&) {
    // Book chests are claimed by their own animation.
    if (state == ChestState::Unlocked && (!_chestObject || _chestObject->PayoutID != "chest_book"))
        PressedClaim();
}

}  // namespace dusk
