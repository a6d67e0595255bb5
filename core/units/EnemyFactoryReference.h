#pragma once
// EnemyFactoryReference: the enemy factory's inputs, gathered from other assets.
#include "battle/flow/EnemyBase.h"
#include "battle/flow/EnemyConfig.h"
#include "core/types/EnemyType.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/FactoryReference.h"

namespace dusk {

class EnemyFactoryReference
    : public FactoryReference<EnemyType, EnemyBase, EnemyConfig, EnemyBaseValuesReference,
                              EnemyConfigsReference> {};

}  // namespace dusk
