#include "inventory/InventoryView.h"

#include "core/util/Extensions.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/OddsPopupView.h"

namespace dusk {

namespace {

template <class T>
void FindUnset(engine::Ref<T>& ref, const engine::SceneObject& root, const char* path) {
    if (ref) return;
    if (engine::SceneObject* o = Extensions::FindObject(root, path)) ref = o->GetComponent<T>();
}

}  // namespace

void InventoryView::OnStart() {
    const engine::SceneObject& o = object();
    FindUnset(InfoPopupView, o, "Info Popup");
    FindUnset(ConsumablePopupView, o, "Consumable Popup");
    FindUnset(SummonPopupView, o, "Summon Popup");
    FindUnset(ChestPopupView, o, "Chest Popup");
    FindUnset(MinionSelectionPopupView, o, "Minion Selection Popup");
    FindUnset(SummonOddsPopupView, o, "Summon Odds Popup");
    FindUnset(ChestOddsPopupView, o, "Chest Odds Popup");
    FindUnset(RewardPopupView, o, "Reward Popup");
}

void InventoryView::OnTick() {
    dusk::RewardPopupView* popup = RewardPopupView.get();
    BagObject* reward = InventoryManager::MinionRewardBag();
    if (!popup || !reward) return;
    const bool show = reward->Count() > 0;
    if (popup->object().activeSelf() != show) popup->object().SetActive(show);
}

}  // namespace dusk
