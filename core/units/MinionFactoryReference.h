#pragma once
// MinionFactoryReference: the minion factory's inputs, gathered from other assets.
#include "battle/flow/MinionBase.h"
#include "battle/flow/MinionConfig.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "core/types/GeneratorType.h"
#include "core/units/FactoryReference.h"
#include "core/units/MinionBaseValuesReference.h"

namespace dusk {

class MinionFactoryReference
    : public FactoryReference<GeneratorType, MinionBase, MinionConfig, MinionBaseValuesReference,
                              MinionConfigurationManager> {};

}  // namespace dusk
