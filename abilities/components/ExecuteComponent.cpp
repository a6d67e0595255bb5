/*
 * Looks for a victim on each tick while off cooldown, moves the unit next to it at once, and
 * leaves the damage to the Strike() coroutine. The list of chosen units is shared by all instances
 * and is written before the strike starts, so two executes cannot pick the same unit.
 */
#include "abilities/components/ExecuteComponent.h"

#include <algorithm>

#include "abilities/components/AbilityEffects.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/util/Extensions.h"
#include "engine/Reset.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

std::vector<TargetRef>& ExecuteComponent::ExecutedTargets() {
    static engine::ProcessValue<std::vector<TargetRef>> executed;
    return *executed;
}

void ExecuteComponent::ValidateTemplate() {
    AbilityWithCooldownComponent::ValidateTemplate();
    if (engine::CircleCollider* c = collider2D.get()) Extensions::SetRadius(*c, Ability().radius);
}

void ExecuteComponent::OnStart() {
    if (engine::CircleCollider* c = collider2D.get()) Extensions::SetRadius(*c, Ability().radius);
}

bool ExecuteComponent::Executed(ITargetable* t) const {
    const auto& done = ExecutedTargets();
    return std::any_of(done.begin(), done.end(), [t](const TargetRef& r) { return r.get() == t; });
}

void ExecuteComponent::OnTick() {
    if (OnCooldown() || !CanCast()) return;
    AbilitySystem* s = System();
    engine::CircleCollider* area = collider2D.get();
    if (!s || !area) return;
    _target = nullptr;
    // Takes the first match in search order, not the weakest. The threshold is strict: with 200
    // maximum health and 0.25, a unit at 49 qualifies and one at 50 does not.
    for (ITargetable* t : s->AOETargets(*area, layerMask))
        if (t->Health() < t->MaxHealth() * Ability().healthPercentageThreshhold && !Executed(t)) {
            _target = t;
            break;
        }
    ITargetable* victim = _target.get();
    if (!victim) return;
    ExecutedTargets().emplace_back(victim);
    engine::Rigidbody* body = Body2D();
    engine::Transform& moved = body ? body->transform() : transform();
    const engine::Vec3 at = victim->Position();
    if (!effectTemplate.empty()) {
        // Spawned before the move, while this position is still the point of departure.
        SpawnScaledEffect(startTeleportTemplate, moved.position(), transform(), startTeleportSize);
        SpawnScaledEffect(effectTemplate, at, transform(), effectSize);
    }
    const float ys = transform().lossyScale().y;
    // The offset is subtracted and grows with the unit's size: (0, -1, 0) at scale 2 puts the unit
    // 2 above the victim.
    moved.SetPosition(at - teleportOffset * ys);
    Use();
    NoteCast(s, "Execute");
    StartRoutine(Strike());
}

// Physics stays off for the body until the attack animation is over. A victim that is gone when
// the wait ends takes no damage.
engine::Routine<> ExecuteComponent::Strike() {
    const engine::Ref<engine::Rigidbody> body = Body2D();
    if (body) body->simulated = false;
    TriggerBySlot(AbilityTrigger::UltAttack);
    engine::Animator* a = Animator();
    const float speed = a ? a->GetCurrentStateInfo().speedMultiplier : 1.0f;
    co_await engine::Seconds(abilityEffectTiming / (speed > 0 ? speed : 1.0f));
    if (AbilitySystem* s = System(); s && _target)
        s->DealDamage(_target.get(), _target->MaxHealth());
    const engine::Ref<engine::Animator> animator = Animator();
    co_await engine::While(
        [animator] { return animator && animator->GetCurrentStateInfo().IsTag("Attack"); });
    if (body) body->simulated = true;
}

}  // namespace dusk::battle
