#pragma once
// MinionBaseValuesReference: the asset of every minion kind's base values.
#include "core/types/GeneratorType.h"
#include "core/units/UnitBaseValuesReference.h"
#include "inventory/MinionBase.h"

namespace dusk {

class MinionBaseValuesReference : public UnitBaseValuesReference<GeneratorType, MinionBase> {
  public:
    MinionBase DefaultByType(GeneratorType type) const override { return MinionBase(type); }
};

}  // namespace dusk
