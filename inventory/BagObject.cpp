#include "inventory/BagObject.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/events/EventManager.h"
#include "engine/Log.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/SwapList.h"
#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk {

namespace {

// The sort keys of one slot, compared descending in this order.
struct SortKey {
    int level, rank, rarity, type;
    auto operator<=>(const SortKey&) const = default;
};

// The definition's part of the sort keys (rarity and, in card bags, the minion type), worked
// out once per definition and sort.
class DefinitionKeys {
  public:
    DefinitionKeys(const ItemDatabaseObject& database, const std::string& bag)
        : database_(database),
          bag_(bag),
          cards_(dynamic_cast<const MinionCardObject*>(database.Fallback.get()) != nullptr),
          keys_(database.Items.size() + 1) {}

    SortKey Of(const Item& item) {
        const bool known = item.Index >= 0 && static_cast<size_t>(item.Index) < keys_.size() - 1;
        auto& key = keys_[known ? static_cast<size_t>(item.Index) : keys_.size() - 1];
        if (!key) key = Compute(item.Index);
        return {item.Level, item.Rank, key->first, key->second};
    }

  private:
    std::pair<int, int> Compute(int index) const {
        const ItemObject* definition = database_.GetItem(index);
        if (!definition)
            throw std::runtime_error(fmt::format(
                "bag {}: no definition for index {} and no fallback to sort by", bag_, index));
        int type = 0;
        if (cards_) {
            const auto* card = dynamic_cast<const MinionCardObject*>(definition);
            if (!card)
                throw std::runtime_error(
                    fmt::format("bag {}: index {} of a card bag is not a card", bag_, index));
            type = static_cast<int>(card->GeneratorType);
        }
        return {static_cast<int>(definition->ItemRarity), type};
    }

    const ItemDatabaseObject& database_;
    const std::string& bag_;
    const bool cards_;
    // Per index; the last entry stands for every index the database does not hold.
    std::vector<std::optional<std::pair<int, int>>> keys_;
};

std::shared_ptr<BagSlot> NewPlaceholder() {
    auto item = std::make_shared<Item>(nullptr, 0, 0);
    std::string id = item->ID;
    return std::make_shared<BagSlot>(std::move(id), std::move(item), 1);
}

}  // namespace

int BagObject::MaxRank(int itemIndex) const {
    int best = 0;
    for (const auto& s : Container.Items)
        if (s->Item->Index == itemIndex) best = std::max(best, s->Item->Rank);
    return best;
}

int BagObject::MaxLevel(int itemIndex) const {
    int best = 0;
    for (const auto& s : Container.Items)
        if (s->Item->Index == itemIndex) best = std::max(best, s->Item->Level);
    return best;
}

bool BagObject::Exists(int itemIndex) const {
    return std::any_of(Container.Items.begin(), Container.Items.end(),
                       [&](const auto& s) { return s->Item->Index == itemIndex; });
}

std::shared_ptr<BagSlot> BagObject::GetBagSlot(std::string_view id) const {
    for (const auto& s : Container.Items)
        if (s->ID == id) return s;
    return nullptr;
}

std::shared_ptr<Item> BagObject::GetItem(std::string_view id) const {
    auto slot = GetBagSlot(id);
    return slot ? slot->Item : nullptr;
}

int BagObject::IndexOf(const dusk::Item& item) const {
    const auto& slots = Container.Items;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->CompareItem(item)) return static_cast<int>(i);
    return -1;
}

bool BagObject::ContainsItem(const dusk::Item& item) const { return IndexOf(item) >= 0; }

void BagObject::Raise(ItemsEvent& first, ItemsEvent& second, const ItemsEventArgs* args) {
    first.Raise(*this, args);
    second.Raise(*this, args);
}

bool BagObject::CanAdd(const dusk::Item& item) const {
    if (ForceMaxed) return false;
    if (IndexOf(item) >= 0) return true;
    const auto& slots = Container.Items;
    return !FillEmptySlots || static_cast<long long>(slots.size()) < Container.Size ||
           std::any_of(slots.begin(), slots.end(),
                       [](const auto& s) { return s->IsPlaceholder(); });
}

bool BagObject::AddItem(std::shared_ptr<dusk::Item> item, int amount, bool silent) {
    if (!item) throw std::invalid_argument("bag " + name + ": no item to add");
    if (!CanAdd(*item)) return false;
    item->SetSeen(false, name);
    const ItemsEventArgs args{item, amount};
    if (int at = IndexOf(*item); at >= 0) {
        BagSlot& slot = *Container.Items[static_cast<size_t>(at)];
        slot.AddAmount(amount);
        slot.Item->SetSeen(false, name);
        if (!silent) Raise(OnItemsChanged, OnItemsAdded, &args);
        return true;
    }
    auto slot = std::make_shared<BagSlot>(item->ID, item, amount);
    slot->Item->SetSeen(false, name);
    auto& slots = Container.Items;
    if (FillEmptySlots && static_cast<long long>(slots.size()) >= Container.Size) {
        // CanAdd found a placeholder to give up.
        auto free = std::find_if(slots.begin(), slots.end(),
                                 [](const auto& s) { return s->IsPlaceholder(); });
        *free = std::move(slot);
    } else {
        slots.push_back(std::move(slot));
    }
    SortBag();
    EventManager::ON_ITEM_SEEN();
    if (!silent) Raise(OnItemsChanged, OnItemsAdded, &args);
    return true;
}

bool BagObject::RemoveItem(std::shared_ptr<dusk::Item> item, int amount, bool silent) {
    if (!item) return false;
    const int at = IndexOf(*item);
    if (at < 0) return false;
    auto& slots = Container.Items;
    BagSlot& slot = *slots[static_cast<size_t>(at)];
    slot.Amount -= amount;
    if (slot.Amount <= 0) {
        if (FillEmptySlots)
            slots[static_cast<size_t>(at)] = NewPlaceholder();
        else
            slots.erase(slots.begin() + at);
    }
    for (const auto& child : ChildBags)
        if (BagObject* c = child.get()) c->RemoveItem(item, amount, false);
    if (!silent) {
        const ItemsEventArgs args{item, amount};
        Raise(OnItemsChanged, OnItemsRemoved, &args);
    }
    return true;
}

void BagObject::SwapItems(const BagSlot& item1, const BagSlot& item2) {
    auto position = [&](const BagSlot& s) {
        const auto& slots = Container.Items;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].get() == &s) return static_cast<int>(i);
        return -1;
    };
    SwapList::Swap(Container.Items, position(item1), position(item2));
}

void BagObject::ReplaceItem(const dusk::Item& target, std::shared_ptr<dusk::Item> item) {
    if (int at = IndexOf(target); at >= 0) Container.Items[static_cast<size_t>(at)]->Item = item;
}

std::shared_ptr<dusk::Item> BagObject::PreviousItem(const dusk::Item& item) const {
    const int at = IndexOf(item);
    return at > 0 ? Container.Items[static_cast<size_t>(at - 1)]->Item : nullptr;
}

std::shared_ptr<dusk::Item> BagObject::NextItem(const dusk::Item& item) const {
    const int at = IndexOf(item);
    if (at < 0 || static_cast<size_t>(at) + 1 >= Container.Items.size()) return nullptr;
    return Container.Items[static_cast<size_t>(at) + 1]->Item;
}

void BagObject::SortBag() {
    if (IgnoreSorting || !Database) return;
    DefinitionKeys definitions(*Database, name);
    auto& slots = Container.Items;
    const size_t n = slots.size();
    std::vector<SortKey> keys;
    keys.reserve(n);
    for (const auto& s : slots) keys.push_back(definitions.Of(*s->Item));
    const auto before = [](const SortKey& a, const SortKey& b) { return a > b; };

    const size_t sorted =
        static_cast<size_t>(std::is_sorted_until(keys.begin(), keys.end(), before) - keys.begin());
    if (sorted == n) return;
    if (sorted + 1 == n) {
        // Only the slot just appended is out of place: it goes behind its equals, as a stable
        // sort of the whole list would put it.
        auto at = std::upper_bound(keys.begin(), keys.end() - 1, keys.back(), before);
        std::rotate(slots.begin() + (at - keys.begin()), slots.end() - 1, slots.end());
        return;
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return before(keys[a], keys[b]); });
    std::vector<std::shared_ptr<BagSlot>> next;
    next.reserve(n);
    for (size_t i : order) next.push_back(slots[i]);
    slots = std::move(next);
}

void BagObject::Load(dusk::Bag container) {
    // A damaged save can hold slots without an item: they hold nothing to keep.
    const auto dropped =
        std::erase_if(container.Items, [](const auto& s) { return !s || !s->Item; });
    if (dropped > 0)
        engine::Log::Warning("bag {}: {} slots without an item were dropped", name, dropped);
    Container = std::move(container);
    for (const auto& childRef : ChildBags) {
        BagObject* child = childRef.get();
        if (!child) continue;
        std::vector<std::shared_ptr<dusk::Item>> shared;
        for (const auto& s : child->Slots())
            if (ContainsItem(*s->Item)) shared.push_back(s->Item);
        for (const auto& item : shared) {
            auto own = GetBagSlot(item->ID);
            if (!own)
                throw std::runtime_error(fmt::format(
                    "bag {}: child bag {} holds {}, which no slot of the bag is named after", name,
                    child->name, item->ID));
            child->ReplaceItem(*item, own->Item);
        }
    }
    Raise(OnItemsChanged, OnItemsAdded, nullptr);
    EventManager::ON_ITEM_SEEN();
}

void BagObject::Clear() {
    Container.Items.clear();
    Initialize();
    Raise(OnItemsChanged, OnItemsRemoved, nullptr);
}

std::vector<std::shared_ptr<BagSlot>> BagObject::SlotList() const {
    std::vector<std::shared_ptr<BagSlot>> slots;
    for (const auto& s : Slots()) slots.push_back(s);
    return slots;
}

void BagObject::ItemsChanged() { OnItemsChanged.Raise(*this, nullptr); }

void BagObject::UpdateCount() { count = static_cast<int>(std::ranges::distance(Slots())); }

void BagObject::Initialize() {
    try {
        UpdateCount();
        for (const auto& childRef : ChildBags) {
            BagObject* child = childRef.get();
            if (!child) continue;
            for (const auto& s : child->SlotList())
                if (!ContainsItem(*s->Item)) child->RemoveItem(s->Item, s->Amount, false);
        }
        auto& slots = Container.Items;
        if (FillEmptySlots) {
            for (long long i = static_cast<long long>(slots.size()); i < Container.Size; ++i)
                AddItem(std::make_shared<dusk::Item>(nullptr, 0, 0), 1, false);
        } else {
            std::erase_if(slots, [](const auto& s) { return s->IsPlaceholder(); });
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("bag {}: initialising stopped: {}", name, e.what());
    }
}

void BagObject::OnOwnItemsChanged(BagObject& /*bag*/, const ItemsEventArgs* /*args*/) {
    UpdateCount();
}

void BagObject::OnEnable() {
    Initialize();
    if (!enabled) OnItemsChanged.Add(this, &BagObject::OnOwnItemsChanged);
    enabled = true;
}

void BagObject::OnDisable() {
    if (enabled) OnItemsChanged.Remove(this, &BagObject::OnOwnItemsChanged);
    enabled = false;
    if (ClearOnDisable) Clear();
}

void BagObject::Bind(std::string_view json) {
    const auto j = nlohmann::ordered_json::parse(json);
    platform::json::ReadValue(j, *this);
    name = std::filesystem::path(assetName()).filename().string();
    if (auto it = j.find("Database"); it != j.end() && it->is_string())
        Database = &engine::Resources::Load<ItemDatabaseObject>(it->get<std::string>());
    ChildBags.clear();
    if (auto it = j.find("ChildBags"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw platform::FormatError("bag: \"ChildBags\" is not a list");
        for (const auto& child : *it) {
            if (!child.is_string()) throw platform::FormatError("bag: a child bag is not a name");
            ChildBags.emplace_back(&engine::Resources::Load<BagObject>(child.get<std::string>()));
        }
    }
}

}  // namespace dusk
