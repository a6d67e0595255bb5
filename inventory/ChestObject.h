#pragma once
// The definition of a chest: opened, it grants TotalCards minion cards, its guaranteed cards
// first and the rest drawn by its rarity rates (InventoryManager::OpenChest). A Selection
// chest lets the player pick one of the released minions instead, and has no shared identity.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "inventory/GuaranteedCard.h"
#include "inventory/Guid.h"
#include "inventory/ItemObject.h"
#include "inventory/RarityRate.h"

namespace dusk {

class ChestObject : public ItemObject {
  public:
    std::string openImage;
    std::string closedImage;
    // The chest's name in purchase payouts.
    std::string PayoutID;
    bool Selection = false;
    int32_t TotalCards = 0;
    std::vector<GuaranteedCard> GuaranteedCards;
    std::vector<RarityRate> RarityRates;

    // A selection chest's item lists the minion types released at its rank and level.
    std::shared_ptr<Item> CreateItem(int rank, int level) const override;

    void OnEnable() override {
        ItemType = dusk::ItemType::Chest;
        if (!Selection && ID.empty()) ID = NewGuid();
    }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
};
DUSK_RECORD(ChestObject, "ChestObject", (ItemObject),
            (openImage, closedImage, PayoutID, Selection, TotalCards, GuaranteedCards, RarityRates))

}  // namespace dusk
