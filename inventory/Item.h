#pragma once
// One owned item: a pointer back to its definition (Index in its database) and what changes
// with play. Its stored fields, in this order, are the save format of an item inside a bag.
// Items are shared by reference between a bag and its child bags, so they are held by
// std::shared_ptr and never copied.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/EquipmentType.h"
#include "core/types/GeneratorType.h"
#include "core/util/ArrayIndex2D.h"
#include "engine/Event.h"
#include "inventory/ItemStat.h"
#include "platform/Record.h"

namespace dusk {

class ItemObject;

class Item {
  public:
    std::string ID;
    // Position of the definition in its database; -1 for a placeholder.
    int32_t Index = 0;
    int32_t Rank = 0;
    int32_t Level = 0;
    // The chosen picture of equipment; (-1, -1) when none was chosen.
    ArrayIndex2D SpriteIndex{-1, -1};
    // Rolled equipment stats in slot order.
    std::vector<ItemStat> Stats;
    // Selection chests: the minion types the player may choose from.
    std::vector<GeneratorType> MinionsAvailable;
    bool Locked = false;
    // False while the item shows its new-item badge.
    bool Seen = false;
    // Not stored: raised after Seen changed.
    engine::Event<> SeenChanged;

    // An empty item (what a save is read into).
    Item() = default;
    // An item of `definition`: its ID, or a new GUID when the definition is missing or has no
    // ID; its Index, or -1 without one.
    Item(const ItemObject* definition, int rank, int level);
    Item(std::string id, int index, int rank, int level);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    // Takes the stored fields; the listeners stay with their object.
    Item& operator=(Item&& o) noexcept;

    // Sets the identity, rank and level and empties the lists.
    void Init(std::string id, int index, int rank, int level);

    // The sources whose SetSeen calls count: "force", "pressed" and the watched bags' names.
    static bool IsWatchedSource(std::string_view from);
    // Changes Seen when `from` is watched and the value differs, then tells the listeners and
    // raises ITEM_SEEN.
    void SetSeen(bool value, std::string_view from);

    void AddLevel(int amount) { Level += amount; }
    // With an equipment type, the stat slots the new rank opens are rolled.
    void AddRank(int amount, std::optional<EquipmentType> equipmentType = std::nullopt);
    void AddStat(ItemStat stat);
    // Throws std::out_of_range for a position outside 0..Stats.size().
    void AddStat(ItemStat stat, int index);

    // Rolls the stats the item's rarity allows beyond those it has; a roll that gives nothing
    // leaves its slot empty. The equipment settings are the inventory manager's.
    void RollStats(EquipmentType equipmentType);
    void RerollStats(EquipmentType equipmentType);
    // Throws std::out_of_range for a position outside Stats.
    void RerollStat(EquipmentType equipmentType, int index);
    // Rescales the stats from the current rank to `ranks` higher; the rank itself stays.
    void UpgradeStats(int ranks);

    // The stored fields agree.
    bool operator==(const Item& o) const;
};
DUSK_RECORD(Item, "Quillmoss.Viri.Inventory.Item", (),
            (ID, Index, Rank, Level, SpriteIndex, Stats, MinionsAvailable, Locked, Seen))

}  // namespace dusk
