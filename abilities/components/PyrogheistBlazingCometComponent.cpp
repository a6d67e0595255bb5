/*
 * Waits for the ability system's energy to reach the configured maximum, then spends it all and
 * spawns a projectile aimed at the auto attack's current target. The energy event drives the cast:
 * each change runs the full check, while the tick only counts the cooldown down.
 */
#include "abilities/components/PyrogheistBlazingCometComponent.h"

#include "abilities/components/PyrogheistFireBallProjectile.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/PositionProvider.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace dusk::battle {

int32_t PyrogheistBlazingCometComponent::MaxEnergy() const {
    return BattleSettingsConfiguration::InUse().MaxEnergy;
}

void PyrogheistBlazingCometComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    AbilitySystem* s = System();
    if (!s) return;
    listening_ = true;
    s->EnergyChanged.Add(this, &PyrogheistBlazingCometComponent::OnEnergyChanged);
    // The event reports changes only, so the energy already there is checked once by hand; a unit
    // that starts fully charged can cast at once.
    OnEnergyChanged(s->Energy());
}

void PyrogheistBlazingCometComponent::OnDestroy() {
    if (listening_)
        if (AbilitySystem* s = System())
            s->EnergyChanged.Remove(this, &PyrogheistBlazingCometComponent::OnEnergyChanged);
}

void PyrogheistBlazingCometComponent::OnTick() { _cooldown -= engine::Time::delta(); }

bool PyrogheistBlazingCometComponent::CanCast() {
    AbilitySystem* s = System();
    AutoAttackComponent* a = _autoAttack.get();
    if (!AbilityComponent::CanCast() || !s || s->Energy() < MaxEnergy() || _cooldown > 0 || !a ||
        !a->HasValidTarget())
        return false;
    // HasValidTarget has passed by now, so the cached target can be used; a destructible one is
    // refused.
    return !a->CachedTarget()->IsDestructible();
}

void PyrogheistBlazingCometComponent::OnEnergyChanged(int32_t /*energy*/) {
    AbilitySystem* s = System();
    // CanCast is false without a system, so s is not null past this line.
    if (!CanCast() || !s->TrySpendEnergy(MaxEnergy())) return;
    const engine::Vec3 at = _autoAttack->CachedTarget()->Position();
    _cooldown = Ability().Cooldown;
    NoteCast(System(), "BlazingComet");
    if (_projectileTemplate.empty()) return;
    // The comet sets no burn (false) but gains damage from stacks already on each enemy.
    engine::SceneObject& copy = misc::SpawnEffect(_projectileTemplate, transform(), true);
    const engine::Vec3 body = Body2D() ? Body2D()->transform().position() : transform().position();
    if (auto* comet = copy.GetComponent<PyrogheistFireBallProjectile>())
        comet->Init(at, {body.x, body.y, 0}, Ability().AreaOfEffect, Ability().TravelSpeed,
                    _layerMask, s->DamageInfo(Ability().DamageModifier), false,
                    Ability().AdditionalDamagePerBurnStack);
}

}  // namespace dusk::battle
