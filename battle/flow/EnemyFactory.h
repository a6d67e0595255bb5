/*
 * Fixes the unit factory template to the enemy types and adds no behaviour of its own; the
 * constructors are inherited too, so how an enemy is built is decided in UnitFactory.
 */
#pragma once
// Builds enemy models from their definitions.
#include "battle/flow/Enemy.h"
#include "battle/flow/EnemyDefinition.h"
#include "core/types/EnemyType.h"
#include "core/units/EnemyBase.h"
#include "core/units/EnemyConfig.h"
#include "core/units/IUnitFactoryDependencies.h"
#include "core/units/UnitFactory.h"

namespace dusk {

using IEnemyFactoryDependencies = IUnitFactoryDependencies<EnemyType, EnemyBase, EnemyConfig>;

class EnemyFactory : public UnitFactory<EnemyType, EnemyBase, EnemyConfig, EnemyDefinition, Enemy> {
  public:
    using UnitFactory::UnitFactory;
};

}  // namespace dusk
