#pragma once
// The battle data record of an enemy.
#include "core/types/EnemyType.h"
#include "core/units/BattleUnit.h"

namespace dusk::battle {

class BattleEnemy : public BattleUnit<EnemyType> {
  public:
    using BattleUnit::BattleUnit;
};

}  // namespace dusk::battle
