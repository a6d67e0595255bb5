#include "battle/buildings/TargetDestructable.h"

#include "abilities/framework/AbilityInterfaces.h"
#include "battle/buildings/TargetableBuilding.h"
#include "core/units/TargetLookup.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void TargetDestructable::OnCreate() {
    if (!collider) collider = object().GetComponent<engine::Collider>();
    // The unit's auto attack: on this object or up the unit.
    _auto = object().GetComponentInParent<IAutoAttackComponent>(true);
    if (!_auto) _auto = object().GetComponentInChildren<IAutoAttackComponent>(true);
}

void TargetDestructable::OnStart() {
    _offset = ++*OFFSET;
    if (!_auto) SetEnabled(false);
}

void TargetDestructable::OnTick() {
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % kEvery == 0) Look();
}

bool TargetDestructable::Look() {
    const engine::Collider* reach = collider.get();
    if (!reach || !_auto || TargetableBuilding::Standing() == 0) return false;
    engine::Physics::OverlapCollider(*reach, {layerMask, true}, found_);
    for (engine::Collider* c : found_) {
        ITargetable* building = misc::TargetLookup::Enemy(c);
        if (building && _auto->IsValid(building)) {
            _auto->OverrideTarget(building);
            return true;
        }
    }
    return false;
}

}  // namespace dusk::battle
