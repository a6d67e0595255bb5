#pragma once
// Builds minion models; the battle context and the factory reference asset provide its inputs.
#include "battle/flow/Minion.h"
#include "core/units/UnitFactory.h"

namespace dusk {

using IMinionFactoryDependencies =
    IUnitFactoryDependencies<GeneratorType, MinionBase, MinionConfig>;

class MinionFactory
    : public UnitFactory<GeneratorType, MinionBase, MinionConfig, MinionDefinition, Minion> {
  public:
    using UnitFactory::UnitFactory;
};

}  // namespace dusk
