#pragma once
// A plain tile grid of one bag's filtered slots, for short lists: one tile per slot (plus
// skipCells spare ones), made or destroyed at most 30 a frame, and the slots handed to the
// tiles that exist each frame. The filter is the inventory's one item filter.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/BagObject.h"
#include "inventory/ItemFilter.h"

namespace dusk {

class BagItemButton;
class BagSlot;
class ItemDatabaseObject;
class MinionBaseValuesReference;

class BagView : public engine::Behaviour {
  public:
    static constexpr int kTilesPerFrame = 30;

    engine::Ref<BagObject> Bag;  // change it through SetBag
    std::string ItemTemplate;    // the tile's prefab, carrying a BagItemButton
    bool ClearOnDisable = false;
    bool ClearOnStart = false;
    bool ReverseSorting = false;
    // A fixed-size bag's placeholders left out: a grid of what the player owns, not of the
    // bag's free places. Change it through SetSkipPlaceholders.
    bool SkipPlaceholders = false;
    int skipCells = 0;
    // At most this many tiles (0: no limit), for a grid that shows only its first rows: a bag
    // of a thousand cards then costs the screen no more than the tiles it shows.
    int maxTiles = 0;
    std::vector<engine::Ref<BagItemButton>> BagItemButtons;
    int TileCount = 0;

    BagObject* GetBag() const { return Bag.get(); }
    ItemDatabaseObject* Database() const;
    void SetBag(BagObject* bag);
    // The bag's slots that pass the filter, in container order (cached until a change).
    const std::vector<std::shared_ptr<BagSlot>>& FilteredItems();
    const ItemFilter& Filter() const { return filter_; }

    void SetIgnore(BagObject* bag) { Set(filter_.Ignore, engine::Ref<BagObject>(bag)); }
    void SetMinionBase(MinionBaseValuesReference* values);
    void SetIgnoreLocked(bool v) { Set(filter_.IgnoreLocked, v); }
    void SetSkipPlaceholders(bool v) { Set(SkipPlaceholders, v); }
    void SetZombie(bool v) { Set(filter_.Zombie, v); }
    void SetSkeletal(bool v) { Set(filter_.Skeletal, v); }
    void SetEthereal(bool v) { Set(filter_.Ethereal, v); }
    void SetVampiric(bool v) { Set(filter_.Vampiric, v); }
    void SetCommon(bool v) { Set(filter_.Common, v); }
    void SetUncommon(bool v) { Set(filter_.Uncommon, v); }
    void SetRare(bool v) { Set(filter_.Rare, v); }
    void SetEpic(bool v) { Set(filter_.Epic, v); }
    void SetLegendary(bool v) { Set(filter_.Legendary, v); }
    void SetExcludeID(std::string id) { Set(filter_.ExcludeID, std::move(id)); }
    void SetRank(int rank) { Set(filter_.Rank, rank); }
    void SetMinionType(GeneratorType type) { Set(filter_.MinionType, type); }
    void SetEquipmentType(dusk::EquipmentType type) { Set(filter_.EquipmentType, type); }

    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    template <class T, class V>
    void Set(T& field, V&& value) {
        field = std::forward<V>(value);
        DropCache();
    }
    void DropCache() { cache_.reset(); }
    void Watch(BagObject* bag);
    void OnBagChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    void ResetRaceAndRarity();
    void DestroyTiles();
    int WantedTiles();
    engine::Routine<> TileUpkeep();

    ItemFilter filter_;
    std::optional<std::vector<std::shared_ptr<BagSlot>>> cache_;
    engine::Ref<BagObject> watched_;
};

}  // namespace dusk
