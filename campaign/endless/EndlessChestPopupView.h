#pragma once
// The popup of one endless chest: start its unlock, shorten it by an ad, finish it at once for
// blood, or claim it once unlocked. Claiming takes the blood and removes the reward before the
// chest opens, and the opening runs on the inventory manager so closing the popup cannot cut
// it short.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/endless/EndlessReward.h"
#include "engine/Ref.h"
#include "online/AdsManager.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class BagSlot;
class ChestObject;
class EndlessPopupView;

class EndlessChestPopupView : public Popup {
  public:
    static constexpr const char* kAdPlacement = "Endless Chest";

    engine::Ref<dusk::EndlessPopupView> EndlessPopupView;
    // The chest, the stack of cards it gives and its guaranteed cards.
    engine::Ref<engine::SceneObject> Preview, Content, Guaranteed, OddsInfo;
    engine::Ref<engine::ui::Label> Title, Timer;
    engine::Ref<engine::ui::Button> Start, WatchAd, Premium, Claim;
    engine::Ref<engine::ui::Label> StartText, WatchAdText, PremiumText;
    std::vector<engine::Ref<engine::SceneObject>> Arrows;  // one per slot position
    std::string ChestButtonTemplate = "Inventory/PreviewChestButton";
    std::string CardButtonTemplate = "Inventory/PreviewMinionChestButton";

    static EndlessChestPopupView* Instance();
    // The chest shown, for the odds list; null when none.
    static const ChestObject* ItemObject();

    // The reward of the slot at `index`. A reward that is no chest is kept but shows nothing
    // and offers no button.
    void SetData(std::shared_ptr<EndlessReward> reward, int32_t index);
    const std::shared_ptr<EndlessReward>& reward() const { return _reward; }
    const ChestObject* chest() const { return _itemObject; }
    // The chest as an inventory slot: the reward's rank, level 1, the reward's amount.
    const std::shared_ptr<BagSlot>& slot() const { return _slot; }
    // Empties the three preview holders; a child named "Title" stays.
    void ClearPreview();
    bool waitingResult() const { return _waitingResult; }

    void PressedStart();
    void PressedWatchAd();
    void PressedPremium();
    void PressedClaim();
    void OnFinishedAd();
    void OnFailedAd();
    void WatchAdComplete();
    // The cards bag cannot take `amount` more.
    static bool IsBagFull(int32_t amount);

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void AskBagSize();
    void AskBlood(double cost);
    void CloseWithEndless();
    // Removes the reward and hands its chest to the inventory manager; false (nothing taken)
    // when the chest cannot be opened.
    bool ClaimReward();

    std::shared_ptr<EndlessReward> _reward;
    std::shared_ptr<BagSlot> _slot;
    const ChestObject* _itemObject = nullptr;
    bool _waitingResult = false;
    AdsManager::Handler _finished{this, &EndlessChestPopupView::OnFinishedAd};
    AdsManager::Handler _failed{this, &EndlessChestPopupView::OnFailedAd};
};

}  // namespace dusk
