#pragma once
// The definition of a chest: opened, it grants TotalCards minion cards, its guaranteed cards
// first and the rest drawn by its rarity rates (InventoryManager::OpenChest). A Selection
// chest lets the player pick one of the released minions instead, and has no shared identity.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "inventory/Guid.h"
#include "inventory/ItemObject.h"

namespace dusk {

// A card the chest always gives: of a minion type, or (None) drawn at a rarity.
struct GuaranteedCard {
    dusk::GeneratorType MinionType = dusk::GeneratorType::None;
    dusk::ItemRarity Rarity = dusk::ItemRarity::Common;
    int32_t Amount = 0;
    bool operator==(const GuaranteedCard&) const = default;
};
DUSK_RECORD(GuaranteedCard, "GuaranteedCard", (), (MinionType, Rarity, Amount))

// A draw weight. The position in the list decides the rarity it weighs (the first weighs
// Uncommon); Rarity documents it.
struct RarityRate {
    dusk::ItemRarity Rarity = dusk::ItemRarity::Common;
    float Rate = 0;
    bool operator==(const RarityRate&) const = default;
};
DUSK_RECORD(RarityRate, "RarityRate", (), (Rarity, Rate))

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
