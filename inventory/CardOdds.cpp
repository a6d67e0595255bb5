#include "inventory/CardOdds.h"

#include <fmt/format.h>

#include <algorithm>

#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/summon/GachaManager.h"

namespace dusk {

namespace {

constexpr ItemRarity kDrawn[] = {ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic,
                                 ItemRarity::Legendary};

const MinionCardObject* CardOf(const Item& item, const ItemDatabaseObject* database,
                               const MinionCardObject* emptySlot) {
    if (item.Index < 0) return emptySlot;
    return database ? dynamic_cast<const MinionCardObject*>(database->GetItem(item.Index))
                    : nullptr;
}

}  // namespace

float CardOdds::Chance(ItemRarity rarity, const std::vector<ItemRarity>& pool, const RateOf& rate) {
    const auto count = std::count(pool.begin(), pool.end(), rarity);
    if (count == 0) return 0;
    float held = 0;
    std::optional<ItemRarity> lowest;
    for (ItemRarity r : kDrawn)
        if (std::find(pool.begin(), pool.end(), r) != pool.end()) {
            held += std::max(rate(r), 0.0f);
            if (!lowest) lowest = r;
        }
    float share = 0;
    if (held > 0)
        share = std::max(rate(rarity), 0.0f) / held;
    else
        share = lowest == rarity ? 1.0f : 0.0f;
    // Common cards are never drawn by rarity.
    if (rarity == ItemRarity::Common) share = 0;
    return share / static_cast<float>(count);
}

std::optional<float> CardOdds::Chance(const BagSlot& card, const ItemDatabaseObject* database,
                                      const MinionCardObject* emptySlot, const BagObject& pool,
                                      const RateOf& rate) {
    if (!card.Item) return std::nullopt;
    const MinionCardObject* own = CardOf(*card.Item, database, emptySlot);
    if (!own) return std::nullopt;
    std::vector<ItemRarity> rarities;
    for (const auto& slot : pool.SlotList())
        if (slot->Item)
            if (const MinionCardObject* c = CardOf(*slot->Item, pool.Database.get(), nullptr))
                rarities.push_back(c->ItemRarity);
    return Chance(own->ItemRarity, rarities, rate);
}

std::string CardOdds::Format(float chance) { return fmt::format("{:.2f}%", chance * 100.0f); }

CardOdds::RateOf CardOdds::ListedRates(const std::vector<float>& byRarity) {
    return [byRarity](ItemRarity r) {
        const auto k = static_cast<size_t>(r);
        return k < byRarity.size() ? byRarity[k] : 0.0f;
    };
}

CardOdds::RateOf CardOdds::SummonRates() {
    std::vector<float> byRarity{0};
    if (GachaManager::Instance()) {
        const auto& rates = GachaManager::Settings().SummonRates;
        byRarity.insert(byRarity.end(), rates.begin(), rates.end());
    }
    return ListedRates(byRarity);
}

CardOdds::RateOf CardOdds::FragmentRates() {
    return [](ItemRarity r) {
        return InventoryManager::Instance() ? InventoryManager::FragmentsSummonRate(r) : 0.0f;
    };
}

}  // namespace dusk
