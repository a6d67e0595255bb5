/*
 * Keeps a flat list of the stat bonuses found on the equipped items and sums it on request.
 * LoadBag rebuilds the list, either when the listened bag reports a change or through Refresh.
 * Bind sets which bag is named, and OnEnable then subscribes to it.
 */
#include "inventory/EquipmentModifiers.h"

#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "platform/Json.h"

namespace dusk::battle {

std::vector<ItemStat> EquipmentModifiers::GetItems(RaceType race) const {
    std::vector<ItemStat> out;
    for (const ItemStat& s : stats)
        if (s.Race == race || s.Race == RaceType::All) out.push_back(s);
    return out;
}

// Entries are added up, not merged: 0.1 for the asked race and 0.05 for All give 0.15.
double EquipmentModifiers::Stat(RaceType race, StatType type) const {
    double sum = 0;
    for (const ItemStat& s : stats)
        if (s.Type == type && (s.Race == race || s.Race == RaceType::All)) sum += s.Amount;
    return sum;
}

double EquipmentModifiers::StatOf(RaceType race, StatType type) {
    const EquipmentModifiers* m = Instance();
    return m ? m->Stat(race, type) : 0.0;
}

void EquipmentModifiers::Refresh() {
    if (EquipmentModifiers* m = Instance()) m->LoadBag();
}

void EquipmentModifiers::LoadBag() {
    // The asset names its bag; without one, the inventory's equipped bag.
    const BagObject* bag = equipped ? equipped.get() : InventoryManager::EquippedBag();
    // Without a bag the previous bonuses stay in place.
    if (!bag) return;
    std::vector<ItemStat> next;
    for (const auto& item : bag->Items())
        if (item) next.insert(next.end(), item->Stats.begin(), item->Stats.end());
    // The list is built aside and swapped in at the end, so stats never holds a half-loaded bag.
    stats = std::move(next);
}

void EquipmentModifiers::Bind(std::string_view json) {
    const auto j = platform::json::detail::Parse(json);
    const auto name = j.find("equipped");
    // A missing, non-text or empty name leaves the reference as it was.
    if (name != j.end() && name->is_string() && !name->get<std::string>().empty())
        equipped = &engine::Resources::Load<BagObject>(name->get<std::string>());
}

void EquipmentModifiers::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    // attached_ remembers the bag subscribed to, so enabling twice adds one handler and OnDisable
    // removes it from that same bag. The fallback bag of LoadBag is not subscribed to.
    if (BagObject* bag = equipped.get(); bag && attached_.get() != bag) {
        bag->OnItemsChanged.Add(this, &EquipmentModifiers::OnItemsChanged);
        attached_ = bag;
    }
}

void EquipmentModifiers::OnDisable() {
    if (BagObject* bag = attached_.get())
        bag->OnItemsChanged.Remove(this, &EquipmentModifiers::OnItemsChanged);
    attached_ = nullptr;
}

void EquipmentModifiers::OnItemsChanged(BagObject&, const BagObject::ItemsEventArgs*) { LoadBag(); }

}  // namespace dusk::battle
