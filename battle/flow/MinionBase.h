#pragma once
// The base values and the remote config of a minion kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/units/UnitBase.h"
#include "core/units/UnitConfig.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionConfig : public UnitConfig<GeneratorType> {
  public:
    std::vector<int32_t> SpawnCap;
    int32_t ManaCost = 0;

    MinionConfig() = default;
    explicit MinionConfig(GeneratorType type) : UnitConfig(type) {}
};
DUSK_RECORD(MinionConfig, "Quillmoss.MinionConfig", (UnitConfig<GeneratorType>),
            (SpawnCap, ManaCost))
DUSK_JSON_ENUMS_BY_NAME(MinionConfig, "Type")

// Why a minion config from remote configuration would break the battle, or empty.
std::string ValidationError(const MinionConfig& config);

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
