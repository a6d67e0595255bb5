#include "inventory/RewardHelper.h"

#include <exception>
#include <utility>

#include "core/rewards/IRewardItemLookup.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk {

void RewardHelper::Bind(std::string_view json) {
    RewardHelperNames names;
    platform::json::Read(json, names);
    const std::pair<engine::Ref<ItemDatabaseObject>*, const std::string*> databases[] = {
        {&miscDatabase, &names.miscDatabase},     {&fragmentsDatabase, &names.fragmentsDatabase},
        {&chestsDatabase, &names.chestsDatabase}, {&equipmentDatabase, &names.equipmentDatabase},
        {&cardsDatabase, &names.cardsDatabase},   {&skinsDatabase, &names.skinsDatabase},
    };
    for (const auto& [database, name] : databases)
        *database = name->empty() ? nullptr : &engine::Resources::Load<ItemDatabaseObject>(*name);
}

ItemDatabaseObject* RewardHelper::Database(dusk::ItemType type) const {
    switch (type) {
        case ItemType::MinionCard:
            return cardsDatabase.get();
        case ItemType::MinionFragment:
            return fragmentsDatabase.get();
        case ItemType::Equipment:
            return equipmentDatabase.get();
        case ItemType::Misc:
            return miscDatabase.get();
        case ItemType::Chest:
            return chestsDatabase.get();
        case ItemType::Skin:
            return skinsDatabase.get();
        default:
            return nullptr;
    }
}

dusk::ItemObject* RewardHelper::ItemObject(const RewardConfig& config) {
    if (config.type != RewardType::Item) return nullptr;
    try {
        RewardHelper* helper = Instance();
        if (!helper) return nullptr;
        ItemDatabaseObject* database = helper->Database(config.itemType);
        return database ? database->GetItem(config.itemIndex) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// --- the lookup the reward record asks

namespace {
// Forwards to the static, which loads the helper's asset on first use; registered when the
// program starts, so a reward asking through it loads the asset at the moment it always did.
class RewardItemLookup final : public IRewardItemLookup {
  public:
    RewardItemLookup() { Register(this); }

    dusk::ItemObject* ItemObject(const RewardConfig& config) override {
        return RewardHelper::ItemObject(config);
    }
};

RewardItemLookup rewardItemLookup;
}  // namespace

}  // namespace dusk
