#pragma once
// The enemy unit model: combat numbers of its level and rank, and its portrait. The rest of the
// family: EnemyBase, EnemyConfig, EnemyDefinition, EnemyFactory.
#include <string>

#include "battle/flow/EnemyDefinition.h"
#include "core/types/EnemyType.h"
#include "core/units/EnemyBase.h"
#include "core/units/EnemyConfig.h"
#include "core/units/Unit.h"

namespace dusk {

class Enemy : public Unit<EnemyType, EnemyBase, EnemyConfig, EnemyDefinition> {
  public:
    std::string preview;  // the base portrait

    Enemy(const EnemyBase* baseValues, const EnemyConfig* config)
        : Unit(baseValues, config), preview(baseValues->Portrait()) {}
    const std::string& Preview() const { return preview; }
};

}  // namespace dusk
