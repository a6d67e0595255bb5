#pragma once
// The collected-loot feed: every addition to the misc, equipment, fragments and chests bags
// becomes a reward in a queue, let out as toasts one a frame, spawnRate unscaled seconds apart
// and never more than spawnCap on screen (the container's children are the visible toasts).
#include <deque>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class CollectedLootController : public engine::Behaviour {
  public:
    // The prefab of one toast (its root carries a CollectedLootView).
    std::string lootTemplate;
    engine::Ref<engine::SceneObject> container;
    // Unset bags are the inventory manager's, taken once it has them.
    engine::Ref<BagObject> miscBag, equipmentBag, fragmentsBag, chestsBag;
    float spawnRate = 0.3f;
    int spawnCap = 5;

    // Queues a reward for a toast; any caller may feed the feed.
    void LootAdded(const RewardConfig& reward);
    void MiscAdded(BagObject& sender, const BagObject::ItemsEventArgs* e);
    void EquipmentAdded(BagObject& sender, const BagObject::ItemsEventArgs* e);
    void FragmentAdded(BagObject& sender, const BagObject::ItemsEventArgs* e);
    void ChestAdded(BagObject& sender, const BagObject::ItemsEventArgs* e);

    size_t QueuedCount() const { return _queue.size(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTick() override;

  private:
    using Handler = void (CollectedLootController::*)(BagObject&, const BagObject::ItemsEventArgs*);
    struct Watch {
        engine::Ref<BagObject> bag;
        Handler handler;
    };
    void Added(ItemType type, const BagObject::ItemsEventArgs* e);
    // Subscribes `handler` once, to `bag` or, unset, to the inventory's.
    void Subscribe(engine::Ref<BagObject>& bag, BagObject* (*fallback)(), Handler handler);
    void SubscribeAll();

    double _lastSpawn = 0;
    std::deque<RewardConfig> _queue;
    // The bags subscribed at the last enable, to leave the same ones.
    std::vector<Watch> watches;
};

}  // namespace dusk
