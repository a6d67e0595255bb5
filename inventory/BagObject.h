#pragma once
// Stand-in for the inventory's bags until the inventory is built: items in slots, the
// database that defines them, and the change event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Resources.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemStat.h"

namespace dusk {

struct Item {
    int32_t Index = 0;  // the definition's index; below 0 marks a placeholder slot
    int32_t Rank = 1;
    int32_t Level = 1;
    std::vector<ItemStat> Stats;
};

struct BagSlot {
    std::string ID;
    std::shared_ptr<dusk::Item> Item;
    int32_t Amount = 1;
};

class BagObject : public engine::ConfigAsset {
  public:
    std::vector<BagSlot> slots;  // every slot, placeholders included
    const ItemDatabaseObject* Database = nullptr;
    engine::Event<BagObject*> OnItemsChanged;

    // The slots whose item is not a placeholder, in order.
    std::vector<BagSlot> Slots() const {
        std::vector<BagSlot> out;
        for (const BagSlot& s : slots)
            if (s.Item && s.Item->Index >= 0) out.push_back(s);
        return out;
    }
    std::vector<std::shared_ptr<dusk::Item>> Items() const {
        std::vector<std::shared_ptr<dusk::Item>> out;
        for (const BagSlot& s : Slots()) out.push_back(s.Item);
        return out;
    }
    const BagSlot* GetBagSlot(const std::string& id) const {
        for (const BagSlot& s : slots)
            if (s.ID == id) return &s;
        return nullptr;
    }
};

}  // namespace dusk
