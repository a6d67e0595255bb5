#pragma once
// Knows the item databases and turns a reward into the item definition it names.
#include <string>
#include <string_view>

#include "core/rewards/RewardConfig.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/types/ItemType.h"
#include "engine/Ref.h"
#include "inventory/ItemDatabaseObject.h"

namespace dusk {

// The asset names of the six databases, as the helper's JSON gives them.
struct RewardHelperNames {
    std::string miscDatabase, fragmentsDatabase, chestsDatabase, equipmentDatabase, cardsDatabase,
        skinsDatabase;
};
DUSK_RECORD(RewardHelperNames, "RewardHelperNames", (),
            (miscDatabase, fragmentsDatabase, chestsDatabase, equipmentDatabase, cardsDatabase,
             skinsDatabase))

class RewardHelper : public ScriptableSingletonManager<RewardHelper> {
  public:
    engine::Ref<ItemDatabaseObject> miscDatabase;
    engine::Ref<ItemDatabaseObject> fragmentsDatabase;
    engine::Ref<ItemDatabaseObject> chestsDatabase;
    engine::Ref<ItemDatabaseObject> equipmentDatabase;
    engine::Ref<ItemDatabaseObject> cardsDatabase;
    engine::Ref<ItemDatabaseObject> skinsDatabase;

    // Loads the databases the JSON names; a name left out leaves that family without one.
    void Bind(std::string_view json) override;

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
