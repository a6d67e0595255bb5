/*
 * Maps an item reward to its definition in two steps: the item family picks a database, then the
 * index picks the entry. A missing manager, a family without a database and a standard exception
 * all come out as null, so callers have one result to test.
 */
#include "core/rewards/RewardHelper.h"

#include <exception>

namespace dusk {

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
    // The item fields of a currency reward still hold values, such as the default index 0, so the
    // type is tested before they are used.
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

}  // namespace dusk
