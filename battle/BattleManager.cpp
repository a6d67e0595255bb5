#include "battle/BattleManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/MinionCardObject.h"
#include "platform/Json.h"

namespace dusk::battle {

namespace {
// The rarity of a minion is its card's.
ItemRarity CardRarity(GeneratorType type) {
    const ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    if (!cards) return ItemRarity::Common;
    for (const auto& definition : cards->Items) {
        const auto* card = dynamic_cast<const MinionCardObject*>(definition.get());
        if (card && card->GeneratorType == type) return card->ItemRarity;
    }
    return ItemRarity::Common;
}
}  // namespace

void BattleManager::Bind(std::string_view json) { platform::json::Read(json, *this); }

Minion BattleManager::MinionData(GeneratorType type, int rank, int level) {
    Minion m;
    m.type = type;
    m.rank = rank;
    m.level = level;
    m.rarity = CardRarity(type);
    if (BattleManager* b = Instance()) {
        auto entry = std::find_if(b->minions.begin(), b->minions.end(),
                                  [&](const RosterEntry& e) { return e.type == type; });
        if (entry != b->minions.end()) {
            m.race = entry->race;
            m.Released = entry->released;
        }
        for (const MaxRank& r : b->maxRanks)
            if (r.rarity == m.rarity) {
                m.maxRank = r.max;
                break;
            }
    }
    return m;
}

Minion BattleManager::MinionData(const dusk::Item& card) {
    const ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    const auto* definition =
        dynamic_cast<const MinionCardObject*>(cards ? cards->GetItem(card.Index) : nullptr);
    if (!definition)
        throw std::invalid_argument("item " + card.ID + " (index " + std::to_string(card.Index) +
                                    ") is not a minion card");
    return MinionData(definition->GeneratorType, card.Rank, card.Level);
}

}  // namespace dusk::battle
