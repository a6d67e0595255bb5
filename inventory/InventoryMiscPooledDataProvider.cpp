/*
 * Fills one category's list from the misc bag. Each slot is resolved to its definition through the
 * bag's database, and the definition's class and currencies decide whether the slot is kept. Kept
 * slots are then ordered and wrapped in entries that share the bag's own slot objects.
 */
#include "inventory/InventoryMiscPooledDataProvider.h"

#include <algorithm>

#include "inventory/ChestObject.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MiscObject.h"

namespace dusk {

namespace {

bool HoldsAny(const MiscObject& misc, std::initializer_list<CurrencyType> types) {
    return std::any_of(misc.Currencies.begin(), misc.Currencies.end(), [&](CurrencyType c) {
        return std::find(types.begin(), types.end(), c) != types.end();
    });
}

}  // namespace

ListDataProvider::Entries InventoryMiscPooledDataProvider::GetData() {
    Entries entries;
    const BagObject* bag = Bag.get();
    if (!bag) return entries;
    const ItemDatabaseObject* database = bag->Database.get();
    std::vector<std::shared_ptr<BagSlot>> kept;
    for (const auto& slot : bag->Container.Items) {
        // A missing slot, item or database gives a null definition, which fails both casts and so
        // matches no category. This is why the sort below can read Item without a check.
        const ItemObject* definition =
            slot && slot->Item && database ? database->GetItem(slot->Item->Index) : nullptr;
        const auto* misc = dynamic_cast<const MiscObject*>(definition);
        bool keep = false;
        switch (categoryType) {
            case CategoryType::Consumable:
                keep = misc && misc->Consumable;
                break;
            case CategoryType::Chests:
                keep = dynamic_cast<const ChestObject*>(definition) != nullptr;
                break;
            case CategoryType::SkillCurrency:
                keep = misc &&
                       HoldsAny(*misc, {CurrencyType::Pages, CurrencyType::Scrolls,
                                        CurrencyType::TomesEthereal, CurrencyType::TomesNecromancer,
                                        CurrencyType::TomesSkeletal, CurrencyType::TomesVampiric,
                                        CurrencyType::TomesZombie});
                break;
            case CategoryType::MiscCurrency:
                // A consumable that holds hearts stays out of this category. SkillCurrency has no
                // such test, so a consumable holding pages is listed there and under Consumable.
                keep = misc && !misc->Consumable &&
                       HoldsAny(*misc, {CurrencyType::Hearts, CurrencyType::TombsToken});
                break;
        }
        if (keep) kept.push_back(slot);
    }
    // MiscCurrency keeps bag order. Elsewhere indexes 7, 3, 7 become 3, 7, 7, with the two 7s
    // still in bag order because the sort is stable.
    if (categoryType != CategoryType::MiscCurrency)
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a->Item->Index < b->Item->Index;
        });
    for (auto& slot : kept) entries.push_back(std::make_shared<InventoryPooledData>(slot));
    return entries;
}

}  // namespace dusk
