/*
 * Tests the circle on each tick once the cooldown allows it, and rolls separately for each enemy
 * found.
 */
#include "abilities/components/FearComponent.h"

#include <vector>

#include "abilities/components/AbilityEffects.h"
#include "abilities/effects/StatusEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/util/Extensions.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void FearComponent::OnStart() {
    if (engine::CircleCollider* c = areaOfEffect.get()) Extensions::SetRadius(*c, Ability().range);
}

void FearComponent::OnTick() {
    if (OnCooldown() || !CanCast()) return;
    AbilitySystem* s = System();
    engine::CircleCollider* area = areaOfEffect.get();
    if (!s || !area) return;
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapCollider(*area, {layerMask, true}, found);
    // An empty circle keeps the ability ready for the next tick. Once anything overlaps, the
    // cooldown is spent, even if every roll fails.
    if (found.empty()) return;
    NoteCast(s, "Fear");
    // A chance of 0.3 frightens on rolls below 0.3.
    for (engine::Collider* c : found)
        if (ITargetable* enemy = OpposingUnit(*s, c))
            if (Ability().chance > engine::Random::Value()) enemy->UpdateEffect(Ability().Effect());
    Use();
}

}  // namespace dusk::battle
