#pragma once
// The filtered, ordered list of one bag's slots (the inventory's item filter); fragments are
// listed by rarity, Common first. Each filter setter drops the cached shape of the list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "inventory/BagListDataProvider.h"
#include "inventory/ItemFilter.h"

namespace dusk {

class ItemDatabaseObject;

class InventoryPooledDataProvider : public BagListDataProvider {
  public:
    engine::Ref<BagObject> Bag;  // change it through SetBag
    bool ReverseSorting = false;

    // The filter; setters below keep the cache right, direct edits call DropCache.
    const ItemFilter& Filter() const { return filter_; }

    void SetIgnore(BagObject* bag);
    void SetMinionBase(MinionBaseValuesReference* values);
    void SetIgnoreLocked(bool v) { Set(filter_.IgnoreLocked, v); }
    bool Zombie() const { return filter_.Zombie; }
    bool Skeletal() const { return filter_.Skeletal; }
    bool Ethereal() const { return filter_.Ethereal; }
    bool Vampiric() const { return filter_.Vampiric; }
    void SetZombie(bool v) { Set(filter_.Zombie, v); }
    void SetSkeletal(bool v) { Set(filter_.Skeletal, v); }
    void SetEthereal(bool v) { Set(filter_.Ethereal, v); }
    void SetVampiric(bool v) { Set(filter_.Vampiric, v); }
    bool Common() const { return filter_.Common; }
    bool Uncommon() const { return filter_.Uncommon; }
    bool Rare() const { return filter_.Rare; }
    bool Epic() const { return filter_.Epic; }
    bool Legendary() const { return filter_.Legendary; }
    void SetCommon(bool v) { Set(filter_.Common, v); }
    void SetUncommon(bool v) { Set(filter_.Uncommon, v); }
    void SetRare(bool v) { Set(filter_.Rare, v); }
    void SetEpic(bool v) { Set(filter_.Epic, v); }
    void SetLegendary(bool v) { Set(filter_.Legendary, v); }
    const std::string& ExcludeID() const { return filter_.ExcludeID; }
    void SetExcludeID(std::string id) { Set(filter_.ExcludeID, std::move(id)); }
    int Rank() const { return filter_.Rank; }
    void SetRank(int rank) { Set(filter_.Rank, rank); }
    GeneratorType MinionType() const { return filter_.MinionType; }
    void SetMinionType(GeneratorType type) { Set(filter_.MinionType, type); }
    dusk::EquipmentType EquipmentType() const { return filter_.EquipmentType; }
    void SetEquipmentType(dusk::EquipmentType type) { Set(filter_.EquipmentType, type); }

    ItemDatabaseObject* Database() const;
    BagObject* GetBag() const { return Bag.get(); }
    // Listens to the new bag instead of the old; the list follows at the next update.
    void SetBag(BagObject* bag);

    // The bag's current real slots (no placeholders) that pass the filter, in the order of the
    // cached shape.
    std::vector<std::shared_ptr<BagSlot>> FilteredItems();
    Entries GetData() override;

  protected:
    BagObject* WatchedBag() const override { return Bag.get(); }
    void DropCache() override { byRarity_.reset(); }

  private:
    template <class T, class V>
    void Set(T& field, V&& value) {
        field = std::forward<V>(value);
        DropCache();
    }
    ItemFilter filter_;
    // The cached shape: whether the list orders by rarity (decided when it was built).
    std::optional<bool> byRarity_;
};

}  // namespace dusk
