#pragma once
// The enemy unit family: base values, remote config, definition, model and factory.
#include <string>

#include "core/types/EnemyType.h"
#include "core/units/Unit.h"
#include "core/units/UnitBase.h"
#include "core/units/UnitConfig.h"
#include "core/units/UnitDefinition.h"
#include "core/units/UnitFactory.h"

namespace dusk {

class EnemyConfig : public UnitConfig<EnemyType> {
  public:
    using UnitConfig::UnitConfig;
};
DUSK_RECORD(EnemyConfig, "Quillmoss.EnemyConfig", (UnitConfig<EnemyType>), ())
DUSK_JSON_ENUMS_BY_NAME(EnemyConfig, "Type")

class EnemyBase : public UnitBase<EnemyType> {
  public:
    using UnitBase::UnitBase;
    // Copies the config's three numbers. The game does not call it.
    void FromConfig(const EnemyConfig& config) {
        baseDamage = config.BaseDamage;
        baseHealth = config.BaseHealth;
        baseMoveSpeed = config.BaseMoveSpeed;
    }
};
DUSK_RECORD(EnemyBase, "Quillmoss.EnemyBase", (UnitBase<EnemyType>), ())

class EnemyDefinition : public UnitDefinition<EnemyType> {
  public:
    using UnitDefinition::UnitDefinition;
};

class Enemy : public Unit<EnemyType, EnemyBase, EnemyConfig, EnemyDefinition> {
  public:
    std::string preview;  // the base portrait

    Enemy(const EnemyBase* baseValues, const EnemyConfig* config)
        : Unit(baseValues, config), preview(baseValues->Portrait()) {}
    const std::string& Preview() const { return preview; }
};

using IEnemyFactoryDependencies = IUnitFactoryDependencies<EnemyType, EnemyBase, EnemyConfig>;

class EnemyFactory : public UnitFactory<EnemyType, EnemyBase, EnemyConfig, EnemyDefinition, Enemy> {
  public:
    using UnitFactory::UnitFactory;
};

}  // namespace dusk
