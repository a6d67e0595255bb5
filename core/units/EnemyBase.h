#pragma once
// The base values of an enemy kind.
#include "core/types/EnemyType.h"
#include "core/units/EnemyConfig.h"
#include "core/units/UnitBase.h"
#include "platform/Record.h"

namespace dusk {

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

}  // namespace dusk
