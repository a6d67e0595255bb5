#pragma once
// A named container of item slots: merges identical items into one slot, keeps itself sorted,
// can keep a fixed number of slots filled with placeholders, passes removals on to child bags
// that hold a subset of its items, and tells listeners about every change. Its live content is
// the saved record (Container).
//
// As an asset:
//   {"SavePath": "/Saves/Bags/Cards.bag", "FillEmptySlots": true,
//    "Database": "Inventory/Databases/Cards", "ChildBags": ["Inventory/Bags/TeamBag"],
//    "Container": {"Size": 40}}
// Database and child bags are named by their assets; the bag's name is its asset's file name.
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "inventory/Bag.h"
#include "platform/Record.h"

namespace dusk {

class ItemDatabaseObject;

class BagObject : public engine::ConfigAsset {
  public:
    // What an addition or removal was asked: the item and amount passed in.
    struct ItemsEventArgs {
        std::shared_ptr<dusk::Item> Item;
        int32_t Amount = 0;
    };
    // Raised with the bag and the operation's arguments; Clear, Load and ItemsChanged pass none
    // (null).
    using ItemsEvent = engine::Event<BagObject&, const ItemsEventArgs*>;

    // The bag's name: the watched-bag test of Item::SetSeen compares it.
    std::string name;
    // Where the inventory saves this bag; unique among saved bags.
    std::string SavePath = "/Saves/Bags/New.bag";
    bool IgnoreSorting = false;
    // Keep Size slots: free ones hold placeholders, a new item takes a placeholder's place.
    bool FillEmptySlots = false;
    bool ClearOnDisable = false;
    // Every addition is refused (the equipment upgrade sets it while a piece is maxed).
    bool ForceMaxed = false;
    engine::Ref<ItemDatabaseObject> Database;
    std::vector<engine::Ref<BagObject>> ChildBags;
    dusk::Bag Container;

    ItemsEvent OnItemsChanged;
    ItemsEvent OnItemsAdded;
    ItemsEvent OnItemsRemoved;

    // The real (non-placeholder) slots in list order; a live view.
    auto Slots() const {
        return Container.Items | std::views::filter([](const std::shared_ptr<BagSlot>& s) {
                   return !s->IsPlaceholder();
               });
    }
    // The items of Slots.
    auto Items() const {
        return Slots() |
               std::views::transform(
                   [](const std::shared_ptr<BagSlot>& s) -> const std::shared_ptr<dusk::Item>& {
                       return s->Item;
                   });
    }
    // A copy of the real slots, for loops that change the bag.
    std::vector<std::shared_ptr<BagSlot>> SlotList() const;
    // Real slots as last counted (at initialising and on this bag's change events).
    int Count() const { return count; }
    int Size() const { return Container.Size; }
    void SetSize(int size) { Container.Size = size; }

    int MaxRank(int itemIndex) const;
    int MaxLevel(int itemIndex) const;
    bool Exists(int itemIndex) const;
    // The first slot with that ID, placeholders included; null when none.
    std::shared_ptr<BagSlot> GetBagSlot(std::string_view id) const;
    std::shared_ptr<dusk::Item> GetItem(std::string_view id) const;

    // Merges into the first slot holding the same item (no sorting), or makes a slot and
    // re-sorts. False, with nothing changed, when the bag is ForceMaxed or is a full
    // fixed-size bag without a placeholder to give up.
    bool AddItem(std::shared_ptr<dusk::Item> item, int amount, bool silent);
    // AddItem would take the item (and changes nothing).
    bool CanAdd(const dusk::Item& item) const;
    // Takes `amount` from the first slot holding the item (a slot at 0 or below goes, a
    // placeholder takes its place in a fixed-size bag), then from every child bag. False, with
    // nothing changed, when no slot holds the item.
    bool RemoveItem(std::shared_ptr<dusk::Item> item, int amount, bool silent);
    // Some slot, placeholders included, holds the same item.
    bool ContainsItem(const dusk::Item& item) const;
    // Throws std::out_of_range when a slot is not in this bag.
    void SwapItems(const BagSlot& item1, const BagSlot& item2);
    // The first slot holding `target` now holds `item`; its ID and Amount stay.
    void ReplaceItem(const dusk::Item& target, std::shared_ptr<dusk::Item> item);
    // The item of the slot before or after the first slot holding `item`; null at the ends.
    std::shared_ptr<dusk::Item> PreviousItem(const dusk::Item& item) const;
    std::shared_ptr<dusk::Item> NextItem(const dusk::Item& item) const;

    // Stable sort by Level, Rank, the definition's rarity and, in card bags, the minion type,
    // each descending. Nothing with IgnoreSorting or without a database.
    void SortBag();
    // Takes a loaded container as it is and re-points the child bags to its items.
    void Load(dusk::Bag container);
    void Clear();
    // Raises OnItemsChanged without arguments (after changing an item in place).
    void ItemsChanged();
    // Recounts, drops from the child bags what this bag no longer holds, and fills or strips
    // placeholders. Errors on the way are swallowed.
    void Initialize();
    void UpdateCount();

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnOwnItemsChanged(BagObject& bag, const ItemsEventArgs* args);
    void Raise(ItemsEvent& first, ItemsEvent& second, const ItemsEventArgs* args);
    // The position of the first slot holding `item`, or -1.
    int IndexOf(const dusk::Item& item) const;

    int count = 0;
    bool enabled = false;
};
DUSK_RECORD(BagObject, "BagObject", (),
            (SavePath, IgnoreSorting, FillEmptySlots, ClearOnDisable, ForceMaxed, Container))

}  // namespace dusk
