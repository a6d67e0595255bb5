#pragma once
// The misc bag's list of one category: consumables, chests, skill currencies (pages, scrolls,
// tomes) or the other item-held currencies (hearts, tomb tokens).
#include <cstdint>

#include "engine/Ref.h"
#include "inventory/BagListDataProvider.h"

namespace dusk {

class InventoryMiscPooledDataProvider : public BagListDataProvider {
  public:
    enum class CategoryType : int32_t {
        Consumable = 0,
        Chests = 1,
        SkillCurrency = 2,
        MiscCurrency = 3
    };

    CategoryType categoryType = CategoryType::Consumable;
    engine::Ref<BagObject> Bag;

    Entries GetData() override;

  protected:
    BagObject* WatchedBag() const override { return Bag.get(); }
};

}  // namespace dusk
