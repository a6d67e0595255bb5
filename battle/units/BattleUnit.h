/*
 * Stores a unit's kind and combat numbers in public fields and serves them through separate
 * attack, health and movement interfaces. The base is a template over the kind enum, so minions
 * and enemies share the storage, while TypeInfo gives the kind as an integer to callers that don't
 * know the enum. Numbers are copied from a model at construction; later writes to the fields show
 * in the getters at once and don't reach the model.
 */
#pragma once
// The battle data record of a unit and the small views its components read it through.
#include <cstdint>
#include <optional>

#include "battle/components/ITargetable.h"
#include "battle/flow/Enemy.h"
#include "battle/flow/Minion.h"
#include "core/units/IUnit.h"

namespace dusk::battle {

class IAttackDataProvider {
  public:
    virtual ~IAttackDataProvider() = default;
    virtual double Damage() const = 0;
    virtual int32_t TypeInfo() const = 0;
};

class IMovementDataProvider {
  public:
    virtual ~IMovementDataProvider() = default;
    virtual double MoveSpeed() const = 0;
};

template <class TType>
class BattleUnit : public IAttackDataProvider,
                   public IHealthDataProvider,
                   public IMovementDataProvider,
                   public enemies::IUnit {
  public:
    TType type{};
    double damage = 0;
    double health = 0;
    double moveSpeed = 0;

    BattleUnit() = default;
    // The copy of a model's kind and combat numbers.
    explicit BattleUnit(const enemies::IUnit& unit)
        : type(static_cast<TType>(unit.TypeInfo())),
          damage(unit.Damage()),
          health(unit.Health()),
          moveSpeed(unit.MoveSpeed()) {}
    BattleUnit(TType kind, double dmg, double hp, double speed)
        : type(kind), damage(dmg), health(hp), moveSpeed(speed) {}

    TType Type() const { return type; }
    double Damage() const override { return damage; }
    double Health() const override { return health; }
    double MoveSpeed() const override { return moveSpeed; }
    bool IsNecromancer() const override { return false; }
    int32_t TypeInfo() const override { return static_cast<int32_t>(type); }
};

class BattleMinion : public BattleUnit<GeneratorType> {
  public:
    int32_t spawnCap = 0;
    int32_t manaCost = 0;
    RaceType race = RaceType::All;
    // Filled by the constructor from a Minion and carried along by a plain copy; CopyOf and the
    // constructor from numbers leave it empty.
    std::optional<Minion> _baseMinion;

    BattleMinion() = default;
    // Health and damage with the talents and equipment of the model.
    explicit BattleMinion(const Minion& minion)
        : BattleUnit(minion),
          spawnCap(minion.SpawnCap()),
          manaCost(minion.ManaCost()),
          race(minion.Race()),
          _baseMinion(minion) {
        // The base constructor has already copied the model's plain Health() and Damage(); these
        // two lines replace them, while the move speed stays as copied.
        health = minion.HealthWithEquipment();
        damage = minion.DamageWithEquipment();
    }
    // Another minion's kind, numbers and race only (the bloodlings' copies).
    static BattleMinion CopyOf(const BattleMinion& other) {
        // The spawn cap, mana cost and base minion keep their defaults, so the copy has a cap and
        // cost of 0 and no link to a model.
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

class BattleEnemy : public BattleUnit<EnemyType> {
  public:
    using BattleUnit::BattleUnit;
};

}  // namespace dusk::battle
