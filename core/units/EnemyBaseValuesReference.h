#pragma once
// EnemyBaseValuesReference: the asset of every enemy kind's base values.
#include "core/types/EnemyType.h"
#include "core/units/EnemyBase.h"
#include "core/units/UnitBaseValuesReference.h"

namespace dusk {

class EnemyBaseValuesReference : public UnitBaseValuesReference<EnemyType, EnemyBase> {
  public:
    EnemyBase DefaultByType(EnemyType type) const override { return EnemyBase(type); }
};

}  // namespace dusk
