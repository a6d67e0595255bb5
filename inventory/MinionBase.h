#pragma once
// The base values of a minion kind: race, mana cost, spawn caps by rank and its card.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/units/MinionConfig.h"
#include "core/units/UnitBase.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionBase : public UnitBase<GeneratorType> {
  public:
    RaceType race = RaceType::All;
    int32_t manaCost = 0;
    std::vector<int32_t> spawnCap;  // capacity by rank
    // The minion's card definition; linked from the card database, not stored with the base.
    std::shared_ptr<const ItemObject> itemObject;

    MinionBase() = default;
    explicit MinionBase(GeneratorType kind) : UnitBase(kind) {}

    ItemRarity Rarity() const { return itemObject ? itemObject->ItemRarity : ItemRarity::Common; }
    std::string ID() const { return itemObject ? itemObject->ID : std::string(); }
    // Copies the config's spawn caps and base numbers. The game does not call it.
    void FromConfig(const MinionConfig& config);
};
DUSK_RECORD(MinionBase, "Quillmoss.MinionBase", (UnitBase<GeneratorType>),
            (race, manaCost, spawnCap))

}  // namespace dusk
