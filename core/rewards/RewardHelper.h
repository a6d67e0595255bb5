#pragma once
// Knows the item databases and turns a reward into the item definition it names.
#include "core/rewards/RewardConfig.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Ref.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemType.h"

namespace dusk {

class RewardHelper : public ScriptableSingletonManager<RewardHelper> {
  public:
    engine::Ref<ItemDatabaseObject> miscDatabase;
    engine::Ref<ItemDatabaseObject> fragmentsDatabase;
    engine::Ref<ItemDatabaseObject> chestsDatabase;
    engine::Ref<ItemDatabaseObject> equipmentDatabase;
    engine::Ref<ItemDatabaseObject> cardsDatabase;
    engine::Ref<ItemDatabaseObject> skinsDatabase;

    // The database of an item family; null for Necromancer and any other value.
    ItemDatabaseObject* Database(dusk::ItemType type) const;

    // The definition an Item reward names (the database's fallback for an unknown index), or
    // null for any other reward and whenever something on the way is missing.
    static dusk::ItemObject* ItemObject(const RewardConfig& config);
    // The same when the definition is a T, else null.
    template <class T>
    static T* ItemObject(const RewardConfig& config) {
        return dynamic_cast<T*>(ItemObject(config));
    }
};

}  // namespace dusk
