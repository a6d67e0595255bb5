#pragma once
// The plain auto attack of a unit that fights on the ability framework.
#include "abilities/Ability.h"
#include "abilities/framework/AutoAttackComponentBase.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class AutoAttackComponent : public AutoAttackComponentBase<::dusk::AutoAttackAbility> {};

DUSK_COMPONENT(AutoAttackComponent, (),
               (ability, frameCountInterval, range, projectile, _projectileSpawnPositionComponent,
                areaOfEffect, rangeCollider2D, layermask, homing, abilityEffectTiming,
                animationDuration, audioClip, audioSourceTemplate, keepFiring))

}  // namespace dusk::battle
