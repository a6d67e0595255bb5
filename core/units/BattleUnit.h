#pragma once
// The battle data record of a unit: its kind and combat numbers, read by its components through
// the small views it implements.
#include <cstdint>

#include "core/units/IAttackDataProvider.h"
#include "core/units/IHealthDataProvider.h"
#include "core/units/IMovementDataProvider.h"
#include "core/units/IUnit.h"

namespace dusk::battle {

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

}  // namespace dusk::battle
