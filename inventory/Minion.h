#pragma once
// The minion unit model: combat numbers of its level and rank, plus capacity, mana cost and
// the talent- and equipment-adjusted numbers the screens compare (computed on each read).
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/ItemRarity.h"
#include "core/types/StatType.h"
#include "core/units/MinionConfig.h"
#include "core/units/Unit.h"
#include "inventory/IMinionViewModel.h"
#include "inventory/MinionBase.h"
#include "inventory/MinionDefinition.h"

namespace dusk {

class Minion : public Unit<GeneratorType, MinionBase, MinionConfig, MinionDefinition>,
               public IMinionViewModel {
  public:
    std::vector<int32_t> spawnCap;
    int32_t manaCost = 0;
    ItemRarity rarity = ItemRarity::Common;
    int32_t maxRank = 0;
    RaceType race = RaceType::All;
    std::string id;

    // Throws std::invalid_argument without a base record or without a config.
    Minion(const MinionBase* baseValues, const MinionConfig* config);

    Minion& CombatStats(const MinionDefinition& definition, const RankModifiers& rankProvider,
                        double statGrowth) override;

    double TalentModifier(StatType stat) const;
    double EquipmentModifier(StatType stat) const;

    // The spawn-cap entry of the rank (the last one past the array's end; 1 without an
    // array) plus the talent capacity rounded half to even.
    int32_t Capacity() const;
    int32_t SpawnCap() const override { return Capacity(); }
    int32_t ManaCost() const { return manaCost; }
    double Damage() const override;
    double Health() const override;
    double DamageWithEquipment() const;
    double HealthWithEquipment() const;
    double Power() const { return (Health() + Damage()) * Capacity(); }
    double PowerWithEquipment() const {
        return (HealthWithEquipment() + DamageWithEquipment()) * Capacity();
    }
    ItemRarity Rarity() const override { return rarity; }
    int32_t MaxRank() const { return maxRank; }
    RaceType Race() const override { return race; }
    int32_t Rank() const override { return rank; }
    int32_t Level() const override { return level; }
    GeneratorType Type() const override { return type; }
    const std::string& Portrait() const override { return portrait; }
    const std::string& ID() const { return id; }
};

}  // namespace dusk
