/*
 * Turns the bag into list entries in two steps: FilteredItems selects and orders the slots, and
 * GetData wraps them. Whether to order by rarity is decided once and remembered in byRarity_, so
 * later rebuilds keep the same kind of order until DropCache clears it. The slots themselves are
 * read afresh from the bag on each call.
 */
#include "inventory/InventoryPooledDataProvider.h"

#include <algorithm>

#include "inventory/InventoryPooledData.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionFragmentObject.h"

namespace dusk {

ItemDatabaseObject* InventoryPooledDataProvider::Database() const {
    return Bag ? Bag->Database.get() : nullptr;
}

void InventoryPooledDataProvider::SetIgnore(BagObject* bag) {
    Set(filter_.Ignore, engine::Ref<BagObject>(bag));
}

void InventoryPooledDataProvider::SetMinionBase(MinionBaseValuesReference* values) {
    Set(filter_.MinionBase, engine::Ref<MinionBaseValuesReference>(values));
}

void InventoryPooledDataProvider::SetBag(BagObject* bag) {
    Bag = bag;
    Watch(bag);
}

std::vector<std::shared_ptr<BagSlot>> InventoryPooledDataProvider::FilteredItems() {
    std::vector<std::shared_ptr<BagSlot>> kept;
    const BagObject* bag = Bag.get();
    if (!bag) return kept;
    const ItemDatabaseObject* database = bag->Database.get();
    // A fixed-size bag's placeholders keep free places; they are not items to list (the
    // database's fallback would draw each as a blank card).
    for (const auto& slot : bag->Container.Items)
        if (slot && !slot->IsPlaceholder() && filter_.Passes(*slot, database)) kept.push_back(slot);
    // Reads Items directly with a range check, so an index outside the database gives null here.
    auto definition = [&](const BagSlot& s) -> const ItemObject* {
        const int i = s.Item->Index;
        if (!database || i < 0 || static_cast<size_t>(i) >= database->Items.size()) return nullptr;
        return database->Items[static_cast<size_t>(i)].get();
    };
    // One fragment among the kept slots is enough to order the whole list by rarity.
    if (!byRarity_)
        byRarity_ = std::any_of(kept.begin(), kept.end(), [&](const auto& s) {
            return dynamic_cast<const MinionFragmentObject*>(definition(*s)) != nullptr;
        });
    if (*byRarity_)
        std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) {
            // A missing definition counts as rarity 0. Slots of equal rarity stay in bag order.
            const ItemObject* da = database->GetItem(a->Item->Index);
            const ItemObject* db = database->GetItem(b->Item->Index);
            return (da ? static_cast<int>(da->ItemRarity) : 0) <
                   (db ? static_cast<int>(db->ItemRarity) : 0);
        });
    // Reversing after the sort flips ties too: A(2), B(0), C(2) sorts to B, A, C and is then
    // listed as C, A, B.
    if (ReverseSorting) std::reverse(kept.begin(), kept.end());
    return kept;
}

ListDataProvider::Entries InventoryPooledDataProvider::GetData() {
    Entries entries;
    // The vector is a temporary of this loop, so its pointers can be moved out; the bag keeps its
    // own.
    for (auto& slot : FilteredItems())
        entries.push_back(std::make_shared<InventoryPooledData>(std::move(slot)));
    return entries;
}

}  // namespace dusk
