#pragma once
// The battle data record of an enemy.
#include "battle/units/BattleUnit.h"
#include "core/types/EnemyType.h"

namespace dusk::battle {

class BattleEnemy : public BattleUnit<EnemyType> {
  public:
    using BattleUnit::BattleUnit;
};

}  // namespace dusk::battle
