/*
 * Lists the misc bag's coffin items, but only while the main list's filter has all races and
 * rarities on. The filter is read from the main provider at each build, and a missing main
 * provider or bag gives an empty list.
 */
#include "inventory/InventorySummonPooledDataProvider.h"

#include <algorithm>

#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MiscObject.h"

namespace dusk {

ListDataProvider::Entries InventorySummonPooledDataProvider::GetData() {
    Entries entries;
    const InventoryPooledDataProvider* main = mainDataProvider.get();
    const BagObject* bag = MiscBag.get();
    if (!main || !bag) return entries;
    const ItemFilter& f = main->Filter();
    if (!f.AllRacesOn() || !f.AllRaritiesOn()) return entries;
    const ItemDatabaseObject* database = bag->Database.get();
    for (const auto& slot : bag->Slots()) {
        const auto* misc = dynamic_cast<const MiscObject*>(
            database ? database->GetItem(slot->Item->Index) : nullptr);
        // One matching currency is enough. Without a database misc is null, so nothing is listed.
        if (misc && std::any_of(misc->Currencies.begin(), misc->Currencies.end(), [](auto c) {
                return c == CurrencyType::CoffinsNormal || c == CurrencyType::CoffinsFaction;
            }))
            entries.push_back(std::make_shared<InventoryPooledData>(slot));
    }
    return entries;
}

}  // namespace dusk
