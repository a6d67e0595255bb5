#include "inventory/InventoryView.h"

#include "engine/SceneObject.h"
#include "inventory/ChildLookup.h"
#include "inventory/InventoryManager.h"
#include "inventory/OddsPopupView.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {}  // namespace

void InventoryView::OnStart() {
    const engine::SceneObject& o = object();
    ChildLookup::Fill(InfoPopupView, o, "Info Popup");
    ChildLookup::Fill(ConsumablePopupView, o, "Consumable Popup");
    ChildLookup::Fill(SummonPopupView, o, "Summon Popup");
    ChildLookup::Fill(ChestPopupView, o, "Chest Popup");
    ChildLookup::Fill(MinionSelectionPopupView, o, "Minion Selection Popup");
    ChildLookup::Fill(SummonOddsPopupView, o, "Summon Odds Popup");
    ChildLookup::Fill(ChestOddsPopupView, o, "Chest Odds Popup");
    ChildLookup::Fill(RewardPopupView, o, "Reward Popup");
}

void InventoryView::OnTick() {
    dusk::RewardPopupView* popup = RewardPopupView.get();
    BagObject* reward = InventoryManager::MinionRewardBag();
    if (!popup || !reward) return;
    const bool wasShown = shownLastFrame_;
    // Closed with cards the full cards bag refused: they wait in the reward bag, and the
    // player is offered a bigger bag instead of the popup coming back.
    if (wasShown && !popup->object().activeSelf() && InventoryManager::RewardsWaitForRoom())
        GUIManager::IncreaseBagSizeDialog([screen = Screen] {
            if (engine::SceneObject* s = screen.get()) s->SetActive(false);
        });
    const bool show = InventoryManager::HasRewardsToShow();
    if (popup->object().activeSelf() != show) popup->object().SetActive(show);
    shownLastFrame_ = show;
}

}  // namespace dusk
