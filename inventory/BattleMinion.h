#pragma once
// The battle data record of a minion, built from the minion model.
#include <cstdint>
#include <optional>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/units/BattleUnit.h"
#include "inventory/Minion.h"

namespace dusk::battle {

class BattleMinion : public BattleUnit<GeneratorType> {
  public:
    int32_t spawnCap = 0;
    int32_t manaCost = 0;
    RaceType race = RaceType::All;
    std::optional<Minion> _baseMinion;

    BattleMinion() = default;
    // Health and damage with the talents and equipment of the model.
    explicit BattleMinion(const Minion& minion)
        : BattleUnit(minion),
          spawnCap(minion.SpawnCap()),
          manaCost(minion.ManaCost()),
          race(minion.Race()),
          _baseMinion(minion) {
        health = minion.HealthWithEquipment();
        damage = minion.DamageWithEquipment();
    }
    // Another minion's kind, numbers and race only (the bloodlings' copies).
    static BattleMinion CopyOf(const BattleMinion& other) {
        BattleMinion m;
        m.type = other.type;
        m.damage = other.damage;
        m.health = other.health;
        m.moveSpeed = other.moveSpeed;
        m.race = other.race;
        return m;
    }
    BattleMinion(GeneratorType kind, double dmg, double hp, double speed, RaceType r)
        : BattleUnit(kind, dmg, hp, speed), race(r) {}

    bool IsNecromancer() const override { return type == GeneratorType::BattleNecromancer; }
    RaceType Race() const { return race; }
    int32_t SpawnCap() const { return spawnCap; }
    int32_t ManaCost() const { return manaCost; }
};

}  // namespace dusk::battle
