/*
 * Deals the attack's full damage to the units of one side whose colliders overlap an area, in
 * place of the single-target hit of the base class. The base still runs the cadence and the
 * animation; OnHit replaces the last step.
 */
#include "battle/components/AOEAttackComponent.h"

#include <vector>

#include "core/units/TakeDamageInfo.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void AOEAttackComponent::OnCreate() {
    AttackComponent::OnCreate();
    // An area already wired in the prefab wins; otherwise the parent's collider serves.
    if (!areaOfEffect && object().parent())
        areaOfEffect = object().parent()->GetComponent<engine::Collider>();
}

void AOEAttackComponent::Initialize() {
    AttackComponent::Initialize();
    // A pointer to the side's table, so units are looked up in it at hit time. Until this has run,
    // OnHit does nothing.
    possibleTargets = &misc::TargetLookup::Side(lookUpType);
}

void AOEAttackComponent::OnHit() {
    engine::Collider* area = areaOfEffect.get();
    if (!area || !possibleTargets) return;
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapCollider(*area, {layerMask, true}, found);
    for (engine::Collider* c : found)
        if (ITargetable* t = misc::TargetLookup::Find(*possibleTargets, c)) {
            TakeDamageInfo hit;
            hit.damage = hit.damageRaw = damage;
            hit.type = type;
            t->TakeDamage(hit);
        }
}

}  // namespace dusk::battle
