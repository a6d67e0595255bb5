#pragma once
// What a minion model is built from: its kind, level and rank.
#include "core/types/GeneratorType.h"
#include "core/units/UnitDefinition.h"

namespace dusk {

class MinionDefinition : public UnitDefinition<GeneratorType> {
  public:
    using UnitDefinition::UnitDefinition;
};

}  // namespace dusk
