#pragma once
// MinionFactoryReference: the minion factory's inputs, gathered from other assets.
#include "battle/flow/MinionConfigurationManager.h"
#include "core/types/GeneratorType.h"
#include "core/units/FactoryReference.h"
#include "core/units/MinionConfig.h"
#include "inventory/MinionBase.h"
#include "inventory/MinionBaseValuesReference.h"

namespace dusk {

class MinionFactoryReference
    : public FactoryReference<GeneratorType, MinionBase, MinionConfig, MinionBaseValuesReference,
                              MinionConfigurationManager> {};

}  // namespace dusk
