/*
 * Runs a unit's attack cycle in two separate steps. Tick lowers the cooldown and calls Attack,
 * which asks the provider for a target, starts the animation and restarts the cooldown. The damage
 * comes later, when the animator's event reaches OnHit through OnAttackAnimation. Both steps check
 * the target for themselves, since it can change in between. Initialize takes the damage and type
 * from the unit's data, and Subscribe ties in the animation and attack speed events.
 */
#include "battle/components/AttackComponent.h"

#include <vector>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetProvider.h"
#include "battle/components/TargetableComponent.h"
#include "battle/units/CombatAnimator.h"
#include "battle/units/ProjectileController.h"
#include "core/units/PositionProvider.h"
#include "core/util/Extensions.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

namespace {
// A prefab copy under the particles container, placed, turned and scaled as the unit's part.
engine::SceneObject& SpawnAt(const std::string& prefab, const engine::Transform& unit) {
    engine::SceneObject& copy = misc::SpawnEffect(prefab, unit, true);
    copy.transform().SetLocalRotation(unit.rotation());
    return copy;
}
}  // namespace

bool AttackComponent::InRange() const {
    const TargetProvider* p = targetProvider.get();
    return p && p->HasValidTarget();
}

void AttackComponent::OnCreate() {
    engine::SceneObject* parent = &TargetableComponent::UnitRoot(object());
    // The unit root is searched because the animator may sit on a sibling branch of this object.
    if (!animator) animator = parent->GetComponentInChildren<CombatAnimator>();
    if (!targetProvider) targetProvider = object().GetComponentInChildren<TargetProvider>();
    if (!Extensions::TemplateModeIsActive(object()))
        if (TargetProvider* p = targetProvider.get()) p->SetRange(attackRange);
}

void AttackComponent::Initialize() {
    damage = _data->Damage();
    timeBetweenAttacks = 1;
    type = _data->TypeInfo();
    _cooldown = 0;
    // Accepts any target the provider itself finds valid; the two empty options name no layer and
    // no side.
    if (TargetProvider* p = targetProvider.get())
        p->Setup(
            attackRange, [](ITargetable*) { return true; }, std::nullopt, std::nullopt);
}

void AttackComponent::Subscribe() {
    if (CombatAnimator* a = animator.get())
        a->OnAttackAnimation().Add(this, &AttackComponent::OnAttackAnimation);
    if (StatusEffectsComponent* s = _statusEffects.get())
        s->StatModifierChanged.Add(this, &AttackComponent::OnStatModifierChanged);
    subscribed_ = true;
}

void AttackComponent::UnSubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (CombatAnimator* a = animator.get())
        a->OnAttackAnimation().Remove(this, &AttackComponent::OnAttackAnimation);
    if (StatusEffectsComponent* s = _statusEffects.get())
        s->StatModifierChanged.Remove(this, &AttackComponent::OnStatModifierChanged);
}

void AttackComponent::OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat) {
    // The modifier scales the interval, so more speed must make it smaller: a stat of 1.25 gives
    // 0.75, and a 1 s interval becomes 0.75 s. A cooldown already running is not rescaled.
    if (stat == StatType::AttackSpeed) _attackspeedModifier = 2.0 - sender->StatModifier(stat);
}

void AttackComponent::Tick(float deltaTime) {
    _cooldown -= deltaTime;
    Attack();
}

void AttackComponent::Attack() {
    CombatAnimator* anim = animator.get();
    TargetProvider* provider = targetProvider.get();
    if (_cooldown > 0 || !provider || (anim && anim->IsAttacking())) return;
    // Target() may refresh the cached target, so it has to come before HasValidTarget, which
    // judges the cached one.
    ITargetable* target = provider->Target();
    if ((target && !target->IsValid()) || !provider->HasValidTarget()) return;
    // The aim point is fixed when the attack starts; the projectile launched in OnHit flies to
    // this position even if the target has moved since.
    if (!projectile.empty()) projectileTarget = provider->CachedTarget()->Position();
    if (anim) anim->Attack();
    _cooldown = timeBetweenAttacks * _attackspeedModifier;
}

void AttackComponent::OnHit() {
    TargetProvider* provider = targetProvider.get();
    // The target may have died or left the reach since the animation began; the hit is then
    // dropped, and the cooldown stays spent.
    if (!provider || !provider->HasValidTarget()) return;
    TakeDamageInfo hit;
    hit.origin = _self;
    hit.type = type;
    hit.damage = damage;
    hit.damageRaw = damage;
    if (projectile.empty()) {
        provider->CachedTarget()->TakeDamage(hit);
        return;
    }
    // A ranged hit does no damage here: the filled-in hit travels with the projectile's
    // controller.
    engine::SceneObject& copy = SpawnAt(projectile, transform());
    if (auto* p = copy.GetComponent<ProjectileController>())
        p->Setup(projectileTarget, hit, attackRange);
}

}  // namespace dusk::battle
