/*
 * Creates items and changes their seen mark, rank and rolled stats. Stat rolls take their slot
 * counts and values from the inventory manager's equipment settings and depend on the current
 * Rank. The rolling and upgrading methods finish by refreshing the equipment modifiers, and the
 * rerolls then raise an event.
 */
#include "inventory/Item.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "engine/Random.h"
#include "inventory/EquipmentModifiers.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquipmentSettings.h"
#include "inventory/Guid.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemObject.h"

namespace dusk {

namespace {

// The bags whose additions mark an item new again: the inventory screen's tabs.
constexpr std::array<std::string_view, 7> kWatchedSources = {
    "force", "pressed", "CardsBag", "FragmentsBag", "ChestsBag", "EquipmentBag", "MiscBag"};

StatType DrawStatType() {
    const auto& all = EquipmentSettings::AllStats;
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

}  // namespace

Item::Item(const ItemObject* definition, int rank, int level) {
    std::string id = definition && !definition->ID.empty() ? definition->ID : NewGuid();
    Init(std::move(id), definition ? definition->Index : -1, rank, level);
}

Item::Item(std::string id, int index, int rank, int level) {
    Init(std::move(id), index, rank, level);
}

// SpriteIndex, Locked and Seen are not reset, so an item that is initialised again keeps them.
void Item::Init(std::string id, int index, int rank, int level) {
    ID = std::move(id);
    Index = index;
    Rank = rank;
    Level = level;
    Stats.clear();
    MinionsAvailable.clear();
}

bool Item::IsWatchedSource(std::string_view from) {
    for (std::string_view s : kWatchedSources)
        if (s == from) return true;
    return false;
}

void Item::SetSeen(bool value, std::string_view from) {
    // Setting the same value again raises nothing, so repeated presses notify once.
    if (value == Seen || !IsWatchedSource(from)) return;
    Seen = value;
    SeenChanged.Raise();
    EventManager::ON_ITEM_SEEN();
}

void Item::AddRank(int amount, std::optional<EquipmentType> equipmentType) {
    // The rank goes up before the roll, because RollStats reads Rank for both the slot count and
    // the stat values.
    Rank += amount;
    if (equipmentType) RollStats(*equipmentType);
}

void Item::AddStat(ItemStat stat) { Stats.push_back(stat); }

void Item::AddStat(ItemStat stat, int index) {
    // The end position is allowed and appends: with 3 stats, 3 is accepted and 4 throws.
    if (index < 0 || static_cast<size_t>(index) > Stats.size())
        throw std::out_of_range(fmt::format("no stat position {} of {}", index, Stats.size()));
    Stats.insert(Stats.begin() + index, stat);
}

void Item::RollStats(EquipmentType equipmentType) {
    const EquipmentSettings& settings = InventoryManager::EquipmentSettings();
    // With 4 slots allowed and 2 stats held, two rolls are made. When more stats are held than
    // allowed, n is negative and nothing is rolled or removed. A slot left empty by a failed roll
    // counts as missing again at the next call.
    const int n = settings.SlotsAmount(EquipmentObject::CurrentItemRarity(Rank)) -
                  static_cast<int>(Stats.size());
    for (int i = 0; i < n; ++i)
        if (auto stat = settings.RollStat(equipmentType, DrawStatType(), Rank)) AddStat(*stat);
    battle::EquipmentModifiers::Refresh();
}

void Item::RerollStats(EquipmentType equipmentType) {
    // Clearing first makes every slot count as missing, so RollStats fills from zero.
    Stats.clear();
    RollStats(equipmentType);
    EventManager::ON_EQUIPMENT_REROLLED();
}

void Item::RerollStat(EquipmentType equipmentType, int index) {
    // Unlike AddStat, the end position throws here, since there is no stat to replace.
    if (index < 0 || static_cast<size_t>(index) >= Stats.size())
        throw std::out_of_range(fmt::format("no stat position {} of {}", index, Stats.size()));
    const EquipmentSettings& settings = InventoryManager::EquipmentSettings();
    // A roll that gives nothing keeps the old stat, but the refresh and the event still follow.
    if (auto stat = settings.RollStat(equipmentType, DrawStatType(), Rank))
        Stats[static_cast<size_t>(index)] = *stat;
    battle::EquipmentModifiers::Refresh();
    EventManager::ON_EQUIPMENT_REROLLED();
}

void Item::UpgradeStats(int ranks) {
    // Scaling starts from Rank as it stands, so a caller that also raises the rank must do this
    // first.
    InventoryManager::EquipmentSettings().UpgradeStats(Stats, Rank, ranks);
    battle::EquipmentModifiers::Refresh();
}

// Seen is assigned directly, so no listener is told. A new stored field has to be added here and
// in operator== as well as in the record.
Item& Item::operator=(Item&& o) noexcept {
    ID = std::move(o.ID);
    Index = o.Index;
    Rank = o.Rank;
    Level = o.Level;
    SpriteIndex = o.SpriteIndex;
    Stats = std::move(o.Stats);
    MinionsAvailable = std::move(o.MinionsAvailable);
    Locked = o.Locked;
    Seen = o.Seen;
    return *this;
}

bool Item::operator==(const Item& o) const {
    return ID == o.ID && Index == o.Index && Rank == o.Rank && Level == o.Level &&
           SpriteIndex == o.SpriteIndex && Stats == o.Stats &&
           MinionsAvailable == o.MinionsAvailable && Locked == o.Locked && Seen == o.Seen;
}

}  // namespace dusk
