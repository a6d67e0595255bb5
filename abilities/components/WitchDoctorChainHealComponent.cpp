/*
 * Picks the next ally for a bouncing heal and applies the heal when the chain arrives.
 * AbilityEffect resets the cast's state and gives the chain two callbacks: TryGetTarget chooses a
 * hop, and OnHit heals and counts it. CanCast runs the same search from the unit's own position,
 * and that search changes the shared memory of reached allies.
 */
#include "abilities/components/WitchDoctorChainHealComponent.h"

#include <algorithm>

#include "abilities/components/AllyLookup.h"
#include "abilities/framework/AbilityCasts.h"
#include "engine/Transform.h"

namespace dusk::battle {

void WitchDoctorChainHealComponent::OnStart() {
    TriggerAbilityComponent::OnStart();
    _hashSet.clear();
}

bool WitchDoctorChainHealComponent::TryGetTarget(engine::Vec2 position, ITargetable*& target) {
    target = nullptr;
    AbilitySystem* s = System();
    if (!s) return false;
    const float range = s->Range();
    const engine::Vec3 from{position.x, position.y, 0};
    bool reached = false;
    double lowest = 0;
    // Only living allies: a dead one in the lookup is never healed.
    for (ITargetable* t : Allies(s)) {
        // Skipping the last pick keeps a hop from landing on the ally it starts from.
        if (_lastTarget == t || !(SquaredDistance(t->Position(), from) < range * range)) continue;
        const double f = HealthFraction(*t);
        const bool r = Reached(t);
        // Lowest health fraction wins. If a reached ally at 0.5 is found first, an unreached one
        // at 0.5 replaces it, but a reached one at 0.4 still beats both.
        if (!target || f < lowest || (f == lowest && reached && !r)) {
            target = t;
            lowest = f;
            reached = r;
        }
    }
    if (!target) {
        _lastTarget = nullptr;
        return false;
    }
    if (!Reached(target)) _hashSet.emplace_back(target);
    _lastTarget = target;
    return true;
}

bool WitchDoctorChainHealComponent::CanCast() {
    if (!TriggerAbilityComponent::CanCast()) return false;
    const engine::Vec3 at = transform().position();
    ITargetable* t = nullptr;
    return TryGetTarget({at.x, at.y}, t);
}

void WitchDoctorChainHealComponent::AbilityEffect() {
    NoteCast(System(), "ChainHeal");
    bounceCount = 0;
    // The search in CanCast has already recorded its pick here. Without this reset the first hop
    // would pass over that very ally.
    _hashSet.clear();
    _lastTarget = nullptr;
    if (ChainEffect* c = chain.get())
        c->Cast([this](engine::Vec2 p, ITargetable*& t) { return TryGetTarget(p, t); },
                [this](ITargetable* t) { OnHit(t); }, Ability().bounces);
    StopRoutine(_forget);
    _forget = StartRoutine(RemoveTargetsDelayed());
}

void WitchDoctorChainHealComponent::OnHit(ITargetable* target) {
    AbilitySystem* s = System();
    if (s && target) {
        const DamageData d = s->Damage();
        const ChainHeal& a = Ability();
        // With a percentage of 0.5 and a fall-off of 0.2 the hops heal 0.5, 0.3 and 0.1 of the
        // damage, then 0: the clamp stops a late hop from turning negative.
        const double share = std::clamp(
            static_cast<double>(a.damageBasedHealPercentage) - a.healingFallOff * bounceCount, 0.0,
            1.0);
        target->Heal(SelfTarget(), d.Amount * share, d.Critical, HealingType::Flat);
    }
    ++bounceCount;
    // Restarting the timer on a hit means the memory is wiped half a second after the latest one,
    // not in the middle of a long chain.
    StopRoutine(_forget);
    _forget = StartRoutine(RemoveTargetsDelayed());
}

engine::Routine<> WitchDoctorChainHealComponent::RemoveTargetsDelayed() {
    co_await engine::Seconds(0.5f);
    _hashSet.clear();
}

}  // namespace dusk::battle
