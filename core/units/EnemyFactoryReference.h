#pragma once
// EnemyFactoryReference: the enemy factory's inputs, gathered from other assets.
#include "core/types/EnemyType.h"
#include "core/units/EnemyBase.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/EnemyConfig.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/FactoryReference.h"

namespace dusk {

class EnemyFactoryReference
    : public FactoryReference<EnemyType, EnemyBase, EnemyConfig, EnemyBaseValuesReference,
                              EnemyConfigsReference> {};

}  // namespace dusk
