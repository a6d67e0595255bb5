#pragma once
// The auto attack of ranged units; it behaves as the plain one with a projectile set.
#include "abilities/components/AutoAttackComponent.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class RangedAutoAttackComponent : public AutoAttackComponent {};

DUSK_COMPONENT(RangedAutoAttackComponent, (AutoAttackComponent), ())

}  // namespace dusk::battle
