#pragma once
// What an enemy model is built from: its kind, level and rank.
#include "core/types/EnemyType.h"
#include "core/units/UnitDefinition.h"

namespace dusk {

class EnemyDefinition : public UnitDefinition<EnemyType> {
  public:
    using UnitDefinition::UnitDefinition;
};

}  // namespace dusk
