#pragma once
// One reward: an amount of a currency, or copies of an item from one of the item databases.
// Stage rewards, chests, shop deals, offers, quests and the battle pass all describe what they
// give with it; granting is each feature's job.
#include <cstdint>

#include "core/types/CurrencyType.h"
#include "core/types/ItemType.h"
#include "core/util/ArrayIndex2D.h"
#include "platform/Record.h"

namespace dusk {

class ItemObject;

enum class RewardType : int32_t { None = 0, Currency = 1, Item = 2 };
DUSK_ENUM(RewardType, "RewardType", None, Currency, Item)

struct RewardConfig {
    RewardType type = RewardType::None;
    CurrencyType currencyType = CurrencyType::Nether;
    dusk::ItemType itemType = dusk::ItemType::Necromancer;
    int32_t itemIndex = 0;
    // Currency amount, or number of item copies.
    int32_t amount = 1;
    int32_t rank = 1;
    int32_t level = 1;
    // The picture variant of an equipment reward; -1 means the item's own picture.
    ArrayIndex2D spriteIndex{-1, -1};

    // The item definition this reward names (RewardHelper::ItemObject, through the registered
    // IRewardItemLookup), or null.
    dusk::ItemObject* ItemObject() const;

    bool operator==(const RewardConfig&) const = default;
};
DUSK_RECORD(RewardConfig, "RewardConfig", (),
            (type, currencyType, itemType, itemIndex, amount, rank, level, spriteIndex))

}  // namespace dusk
