/*
 * Chooses an injured ally and heals it by a share of the unit's damage. CanCast and AbilityEffect
 * both go through TryGetTarget, which keeps the stored target while it passes ValidTarget and
 * otherwise searches the allies again.
 */
#include "abilities/components/WitchDoctorHealComponent.h"

#include "abilities/components/AllyLookup.h"
#include "abilities/framework/AbilityCasts.h"
#include "engine/Transform.h"

namespace dusk::battle {

bool WitchDoctorHealComponent::ValidTarget(ITargetable* t, engine::Vec3 position) {
    AbilitySystem* s = System();
    // An ally at full health is refused, which is what makes the heal move on once its target has
    // recovered.
    if (!s || !t || !t->IsValid() || !(t->Health() < t->MaxHealth())) return false;
    const float range = s->Range();
    return SquaredDistance(t->Position(), position) < range * range;
}

bool WitchDoctorHealComponent::TryGetTarget(TargetRef& target) {
    const engine::Vec3 at = transform().position();
    if (ValidTarget(target.get(), at)) return true;
    target = nullptr;
    double lowest = 0;
    for (ITargetable* t : Allies(System())) {
        if (!ValidTarget(t, at)) continue;
        const double f = HealthFraction(*t);
        if (!target || f < lowest) {
            target = t;
            lowest = f;
        }
    }
    return static_cast<bool>(target);
}

bool WitchDoctorHealComponent::CanCast() {
    return TriggerAbilityComponent::CanCast() && TryGetTarget(_target);
}

void WitchDoctorHealComponent::AbilityEffect() {
    AbilitySystem* s = System();
    // The target may have died, healed up or walked off since CanCast, so it is checked, and if
    // need be replaced, before the heal.
    if (!s || !TryGetTarget(_target)) return;
    NoteCast(System(), "Heal");
    const DamageData d = s->Damage();
    _target->Heal(SelfTarget(), d.Amount * Ability().damageBasedHealPercentage, d.Critical,
                  HealingType::Flat);
}

}  // namespace dusk::battle
