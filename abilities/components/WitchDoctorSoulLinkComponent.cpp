/*
 * Links allies through a chain and keeps the list of those linked. AbilityEffect empties the old
 * list and starts the chain, which calls TryGetTarget for the next ally and OnHit to record and
 * mark it. LinkedTargets then serves that list to other code.
 */
#include "abilities/components/WitchDoctorSoulLinkComponent.h"

#include <algorithm>
#include <memory>

#include "abilities/components/AllyLookup.h"
#include "abilities/effects/StatusEffect.h"
#include "abilities/framework/AbilityCasts.h"

namespace dusk::battle {

void WitchDoctorSoulLinkComponent::OnStart() {
    UltTriggerComponent::OnStart();
    _hashSet.clear();
}

const std::vector<TargetRef>& WitchDoctorSoulLinkComponent::LinkedTargets() const {
    // Pruning happens on reading, which is why the list is mutable. A call may erase entries, so
    // iterators from an earlier call must not be kept across it.
    std::erase_if(linkedTargets, [](const TargetRef& t) { return !t || !t->IsValid(); });
    return linkedTargets;
}

void WitchDoctorSoulLinkComponent::AbilityEffect() {
    UltTriggerComponent::AbilityEffect();
    NoteCast(System(), "SoulLink");
    bounceCount = 0;
    _hashSet.clear();
    linkedTargets.clear();
    ChainEffect* c = chain.get();
    if (!c) return;
    // Set before the cast so that the chain is given the same duration as the status OnHit puts on
    // the allies.
    c->lifetime = Ability().duration;
    c->Cast([this](engine::Vec2 p, ITargetable*& t) { return TryGetTarget(p, t); },
            [this](ITargetable* t) { OnHit(t); }, Ability().bounces);
}

bool WitchDoctorSoulLinkComponent::TryGetTarget(engine::Vec2 position, ITargetable*& target) {
    target = nullptr;
    AbilitySystem* s = System();
    if (!s) return false;
    const float range = s->Range();
    const engine::Vec3 from{position.x, position.y, 0};
    double lowest = 0;
    for (ITargetable* t : Allies(s)) {
        if (t->SoulLinked() || std::find(_hashSet.begin(), _hashSet.end(), t) != _hashSet.end())
            continue;
        if (!(SquaredDistance(t->Position(), from) < range * range)) continue;
        const double f = HealthFraction(*t);
        // On equal health the ally met first stays, since a later one must be strictly lower.
        if (!target || f < lowest) {
            target = t;
            lowest = f;
        }
    }
    return target != nullptr;
}

void WitchDoctorSoulLinkComponent::OnHit(ITargetable* target) {
    if (!target) return;
    linkedTargets.emplace_back(target);
    target->UpdateEffect(std::make_shared<StatusEffect>(
        EffectOrigin(this), StatusEffectType::SoulLink, Ability().duration));
    ++bounceCount;
}

}  // namespace dusk::battle
