#pragma once
// MinionConfigsReference: the asset of every minion kind's remote config.
#include "core/types/GeneratorType.h"
#include "core/units/MinionConfig.h"
#include "core/units/UnitConfigsReference.h"

namespace dusk {

class MinionConfigsReference : public UnitConfigsReference<GeneratorType, MinionConfig> {
  public:
    MinionConfig DefaultByType(GeneratorType type) const override { return MinionConfig(type); }
};

}  // namespace dusk
