/*
 * Drives one map chest through Locked, Unlocked and Claimed. SetState resolves the definition and
 * stores the state, and OnStateChanged turns both into visible objects and pictures. A press on
 * the chest button either claims at once or toggles the popup, depending on how many chests wait;
 * both the direct claim and claim-all end in PressedClaim, which tells the stage item and moves to
 * Claimed. Chests reach one another through two EventManager events: one closes the other popups,
 * the other claims waiting chests except books.
 */
#include "campaign/map/ChestController.h"
#include "campaign/map/MapItems.h"

#include "campaign/CampaignManager.h"
#include "campaign/map/ChestControllerV2.h"
#include "campaign/map/StageController.h"
#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "inventory/ChestObject.h"

namespace dusk {

using map_items::FillFrom;
using map_items::ShowExactly;

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
template <class T>
void FillFrom(engine::SceneObject& root, engine::Ref<T>& field, const char* path) {
    if (field.get()) return;
    if (engine::SceneObject* o = root.Find(path)) {
        // A SceneObject is the found object itself, while any other type is a component on it. The
        // compile-time branch keeps GetComponent from being instantiated for SceneObject.
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            field = o;
        else
            field = o->GetComponent<T>();
    }
}
}  // namespace

bool ChestController::IsBook() const {
    return _chestObject && _chestObject->PayoutID == "chest_book";
}

void ChestController::SetState(int32_t chestIndex, ChestState value) {
    const StageController* owner = stage.get();
    // Where a grimoire is present, it replaces the requested chest on one stage: at stage index 44
    // on Normal, a request for chest 3 becomes chest 8. The definition and state must both be
    // stored before OnStateChanged, which reads them.
    if (grimoireOfDidozo.get() && owner && owner->Index() == kGrimoireStage &&
        CampaignManager::Get().CurrentDifficulty() == StageDifficulty::Normal)
        chestIndex = kGrimoireChest;
    _chestIndex = chestIndex;
    _chestObject = ChestControllerV2::ChestDefinition(chestIndex);
    state = value;
    OnStateChanged();
    Show(popup, false);
}

void ChestController::OnStateChanged() {
    ShowExactly(lockedVisuals, state == ChestState::Locked);
    ShowExactly(unlockedVisuals, state == ChestState::Unlocked);
    ShowExactly(claimedVisuals, state == ChestState::Claimed);
    // Without a definition the state visuals still switch, but the pictures and platforms stay as
    // they are.
    if (!_chestObject) return;
    const bool book = IsBook();
    Show(rewardPlatforms, !book);
    Show(grimoireOfDidozo, book);
    if (book) return;
    if (engine::SpriteRenderer* r = claimedChestImage.get()) r->sprite = _chestObject->openImage;
    if (engine::SpriteRenderer* r = unlockedChestImage.get()) r->sprite = _chestObject->closedImage;
    if (engine::SpriteRenderer* r = lockedChestImage.get()) r->sprite = _chestObject->closedImage;
}

void ChestController::PressedButton() {
    // One or two waiting chests are claimed directly; from the third on, the press toggles the
    // popup instead.
    if (CampaignManager::UnlockedChestCount() < kPopupFrom) {
        PressedClaim();
        return;
    }
    engine::SceneObject* p = popup.get();
    if (!p) return;
    p->SetActive(!p->activeSelf());
    // Raised on opening and closing alike; the receiving side skips the chest that sent it.
    EventManager::ON_CHEST_POPUP_OPEN(*this);
}

void ChestController::PressedClaim() {
    // A later call finds Claimed and returns, so the stage item is not told again. The state
    // changes after ClaimChest, which therefore still sees Unlocked.
    if (state != ChestState::Unlocked) return;
    Show(popup, false);
    if (StageController* owner = stage.get()) owner->ClaimChest(*this);
    state = ChestState::Claimed;
    OnStateChanged();
}

// This chest listens to the event too, so its own claim also comes through OnAllChestsCollected.
void ChestController::PressedClaimAll() { EventManager::ON_ALL_CHESTS_COLLECTED(); }

void ChestController::CheckAuthoring() {
    engine::SceneObject& root = object();
    FillFrom(root, rewardPlatforms, "RewardPlatforms");
    FillFrom(root, button, "RewardPlatforms/RewardButton");
    FillFrom(root, popup, "RewardPlatforms/RewardPopup");
    FillFrom(root, claim, "RewardPlatforms/RewardPopup/ClaimButton");
    FillFrom(root, claimAll, "RewardPlatforms/RewardPopup/ClaimAllButton");
    FillFrom(root, playHover, "RewardPlatforms/RewardPlatformUnlocked/PlayHover");
    FillFrom(root, claimedChestImage, "RewardPlatforms/RewardPlatformClaimed/RewardImageClaimed");
    FillFrom(root, unlockedChestImage,
             "RewardPlatforms/RewardPlatformUnlocked/RewardImageUnlocked");
    FillFrom(root, lockedChestImage, "RewardPlatforms/RewardPlatformLocked/RewardImageLocked");
    FillFrom(root, lockedVisuals, "RewardPlatforms/RewardPlatformLocked");
    FillFrom(root, unlockedVisuals, "RewardPlatforms/RewardPlatformUnlocked");
    FillFrom(root, claimedVisuals, "RewardPlatforms/RewardPlatformClaimed");
    OnStateChanged();
}

void ChestController::OnCreate() {
    // Comes first because the click handlers below attach only to references that are already
    // filled.
    CheckAuthoring();
    EventManager::CHEST_POPUP_OPEN.Add(this, &ChestController::OnChestPopupOpen);
    EventManager::ALL_CHESTS_COLLECTED.Add(this, &ChestController::OnAllChestsCollected);
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, &ChestController::PressedButton);
    if (engine::ui::Button* b = claim.get()) b->onClick.Add(this, &ChestController::PressedClaim);
    if (engine::ui::Button* b = claimAll.get())
        b->onClick.Add(this, &ChestController::PressedClaimAll);
}

void ChestController::OnDestroy() {
    // Both events were registered with this object's pointer, so the registrations must end before
    // the object does.
    EventManager::CHEST_POPUP_OPEN.Remove(this, &ChestController::OnChestPopupOpen);
    EventManager::ALL_CHESTS_COLLECTED.Remove(this, &ChestController::OnAllChestsCollected);
}

void ChestController::OnTick() {
    const bool unlocked = state == ChestState::Unlocked;
    if (engine::ui::Button* b = button.get()) b->object().SetActive(unlocked);
    engine::SceneObject* p = popup.get();
    // Covers a direct write to the public state field, since SetState and PressedClaim close the
    // popup themselves.
    if (p && p->activeSelf() && !unlocked) p->SetActive(false);
    Show(playHover, !p || !p->activeSelf());
}

void ChestController::OnChestPopupOpen(const EventSender&, ChestController& chest) {
    if (&chest != this) Show(popup, false);
}

void ChestController::OnAllChestsCollected(const EventSender&) {
    // Book chests are claimed by their own animation.
    if (state == ChestState::Unlocked && !IsBook()) PressedClaim();
}

}  // namespace dusk
