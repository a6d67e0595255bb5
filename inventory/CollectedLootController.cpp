/*
 * Turns bag additions into queued rewards and releases them as toasts. Each bag has its own
 * handler, which passes the matching item type to Added; that builds the reward and LootAdded
 * appends it. OnTick takes rewards from the front, so they appear in order of arrival. The watches
 * list holds the live subscriptions: it lets SubscribeAll run repeatedly and tells OnDisable what
 * to undo.
 */
#include "inventory/CollectedLootController.h"

#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "inventory/CollectedLootView.h"
#include "inventory/CombatDropSaveFile.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"

namespace dusk {

void CollectedLootController::LootAdded(const RewardConfig& reward) { _queue.push_back(reward); }

void CollectedLootController::Added(ItemType type, const BagObject::ItemsEventArgs* e) {
    if (!e || e->Amount <= 0 || !e->Item) return;
    RewardConfig reward;
    reward.type = RewardType::Item;
    reward.itemType = type;
    reward.amount = e->Amount;
    reward.itemIndex = e->Item->Index;
    reward.rank = e->Item->Rank;
    // For the other item types spriteIndex keeps RewardConfig's default.
    if (type == ItemType::Equipment) reward.spriteIndex = e->Item->SpriteIndex;
    LootAdded(reward);
}

void CollectedLootController::MiscAdded(BagObject&, const BagObject::ItemsEventArgs* e) {
    Added(ItemType::Misc, e);
}
void CollectedLootController::EquipmentAdded(BagObject&, const BagObject::ItemsEventArgs* e) {
    Added(ItemType::Equipment, e);
}
void CollectedLootController::FragmentAdded(BagObject&, const BagObject::ItemsEventArgs* e) {
    Added(ItemType::MinionFragment, e);
}
void CollectedLootController::ChestAdded(BagObject&, const BagObject::ItemsEventArgs* e) {
    Added(ItemType::Chest, e);
}

void CollectedLootController::OnCreate() {
    Behaviour::OnCreate();
    _queue.clear();
}

void CollectedLootController::OnStart() {
    // What arrived before the first frame (the loads of a starting scene) is not news.
    _queue.clear();
}

void CollectedLootController::Subscribe(engine::Ref<BagObject>& bag, BagObject* (*fallback)(),
                                        Handler handler) {
    // The handler identifies the subscription. Without this check, a retry from OnTick would add
    // the same handler again and one addition would queue several toasts.
    for (const Watch& w : watches)
        if (w.handler == handler) return;
    // The bag found is stored in the member, so a later enable uses it again while the reference
    // holds.
    if (!bag) bag = fallback();
    if (!bag) return;
    bag->OnItemsAdded.Add(this, handler);
    watches.push_back({bag, handler});
}

void CollectedLootController::SubscribeAll() {
    Subscribe(miscBag, &InventoryManager::MiscBag, &CollectedLootController::MiscAdded);
    Subscribe(equipmentBag, &InventoryManager::EquipmentBag,
              &CollectedLootController::EquipmentAdded);
    Subscribe(fragmentsBag, &InventoryManager::FragmentsBag,
              &CollectedLootController::FragmentAdded);
    Subscribe(chestsBag, &InventoryManager::ChestsBag, &CollectedLootController::ChestAdded);
}

void CollectedLootController::OnEnable() {
    Behaviour::OnEnable();
    SubscribeAll();
}

void CollectedLootController::OnDisable() {
    // Removal goes through the bag stored in the watch, so changing the public bag member
    // meanwhile does not matter; a bag that no longer exists is skipped.
    for (Watch& w : watches)
        if (BagObject* bag = w.bag.get()) bag->OnItemsAdded.Remove(this, w.handler);
    watches.clear();
    Behaviour::OnDisable();
}

// The 4 matches the number of Subscribe calls in SubscribeAll and must change with it, or a bag
// that is missing at enable would not be retried.
void CollectedLootController::OnTick() {
    // The inventory of a scene that is still starting has no bags yet.
    if (watches.size() < 4) SubscribeAll();
    engine::SceneObject* parent = container.get();
    if (_queue.empty() || !parent || static_cast<int>(parent->childCount()) >= spawnCap) return;
    const double now = engine::Time::unscaledTime();
    // With spawnRate 0.3 and the last toast at 10.0, a frame at 10.2 waits and one at 10.4 spawns.
    if (now <= _lastSpawn + spawnRate) return;
    engine::SceneObject& toast = engine::Prefabs::Instantiate(lootTemplate, parent);
    // Copied, not referenced, because pop_front destroys the queue's element before SetData reads
    // the reward.
    const RewardConfig reward = _queue.front();
    _queue.pop_front();
    _lastSpawn = now;
    if (auto* view = toast.GetComponent<CollectedLootView>())
        view->SetData(reward);
    else
        engine::Log::Warning("collected loot: the toast template has no CollectedLootView");
}

}  // namespace dusk
