#pragma once
// EnemyConfigsReference: the asset of every enemy kind's remote config.
#include "core/types/EnemyType.h"
#include "core/units/EnemyConfig.h"
#include "core/units/UnitConfigsReference.h"

namespace dusk {

class EnemyConfigsReference : public UnitConfigsReference<EnemyType, EnemyConfig> {
  public:
    EnemyConfig DefaultByType(EnemyType type) const override { return EnemyConfig(type); }
};

}  // namespace dusk
