/*
 * Turns events in a unit's life into stat effects. Health-driven passives recompute after each
 * damage event, the plain one applies itself on initialization, and another counts deaths on its
 * owner's side. The mark polls each tick and puts its effect on the auto attack's target instead
 * of the owner. Effects are rebuilt with their full value each time, so nothing has to be added up
 * or undone.
 */
#include "abilities/components/StatPassiveComponents.h"

#include <cmath>

#include "abilities/components/UnitSide.h"
#include "core/units/TargetLookup.h"

namespace dusk::battle {

void HealthBasedStatComponent::Changed(ITargetable& self) {
    StatusEffectsComponent* s = StatusEffects();
    const double max = self.MaxHealth();
    // Back at full health the last bonus stays until the next hit.
    if (!s || max <= 0 || std::abs(self.Health() - max) < 0.01) return;
    // Missing health in percent times the modifier: 75 of 100 health and a modifier of 0.5 give
    // 0.25 * 100 * 0.5 = 12.5.
    const auto missing = static_cast<float>(1.0 - self.Health() / max);
    const HealthBasedStat& r = Ability();
    s->UpdateStatEffect(
        std::make_shared<StatEffect>(this, r.stat, missing * 100.0f * r.percentageModifier, 0.0f));
}

// On or off, without steps: with a threshold of 0.25 and 200 maximum health, the effect is on at
// 50 and below, and a heal to 51 removes it.
void PanicComponent::Changed(ITargetable& self) {
    StatusEffectsComponent* s = StatusEffects();
    const double max = self.MaxHealth();
    if (!s || max <= 0) return;
    const Panic& r = Ability();
    if (self.Health() / max > r.healthPercentageThreshold)
        s->RemoveEffect(EffectOrigin(this));
    else
        s->UpdateStatEffect(std::make_shared<StatEffect>(this, r.stat, r.statModifier, 0.0f));
}

std::shared_ptr<StatEffect> PassiveStatComponent::Effect() const {
    const StatModifier& r = Ability();
    return std::make_shared<StatEffect>(this, r.stat, r.modifier, r.duration);
}

void PassiveStatComponent::UpdateStatusEffect() {
    if (StatusEffectsComponent* s = StatusEffects()) s->UpdateStatEffect(Effect());
}

void PassiveStatComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    UpdateStatusEffect();
}

void PassiveStatComponent::OnDisable() {
    AbilityComponent::OnDisable();
    // Removed by origin, so effects from other components stay.
    if (StatusEffectsComponent* s = StatusEffects()) s->RemoveEffect(EffectOrigin(this));
}

std::shared_ptr<StatEffect> InspireComponent::Effect() const {
    // The bonus for all deaths so far: 3 stacks at 0.05 give 0.15.
    return std::make_shared<StatEffect>(this, StatType::DamagePercent,
                                        Ability().damagePerAllyKilled * static_cast<float>(stacks),
                                        0.0f);
}

void InspireComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    // A second initialization must not add the handlers again, or each death would count twice.
    if (listening_) return;
    listening_ = true;
    misc::TargetLookup::OnEnemyDied.Add(this, &InspireComponent::EnemyDied);
    misc::TargetLookup::OnMinionDied.Add(this, &InspireComponent::MinionDied);
    // Called for its side effect: it tries to store the side while the owner is still registered.
    Side();
}

void InspireComponent::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    misc::TargetLookup::OnEnemyDied.Remove(this, &InspireComponent::EnemyDied);
    misc::TargetLookup::OnMinionDied.Remove(this, &InspireComponent::MinionDied);
}

// The side the owner is registered on, kept once known: the owner leaves the registry when it
// dies, and its own death still counts for the others.
std::optional<LookUpType> InspireComponent::Side() {
    // If no side is found yet, nothing is stored and the next call tries again.
    if (!side_) side_ = RegisteredSide(SelfTarget());
    return side_;
}

void InspireComponent::EnemyDied() {
    // An unknown side is an empty optional, which equals neither value, so such a death is not
    // counted.
    if (Side() == LookUpType::Enemies) AllyDied();
}

void InspireComponent::MinionDied() {
    if (Side() == LookUpType::Minions) AllyDied();
}

void InspireComponent::AllyDied() {
    // Counted even when there is no unit to update; the next effect then includes it.
    ++stacks;
    if (ITargetable* self = SelfTarget()) self->UpdateStatEffect(Effect());
}

void MarkedForDeathComponent::OnTick() {
    AutoAttackComponent* a = autoAttackComponent.get();
    // Tested every tick, so the mark goes out on the first tick that meets all the conditions.
    if (!a || OnCooldown() || !a->InRange() || !CanCast()) return;
    Use();
}

void MarkedForDeathComponent::Use() {
    // The base use runs first, and so also when there is no valid target to mark.
    AbilityWithCooldownComponent::Use();
    AutoAttackComponent* a = autoAttackComponent.get();
    if (!a || !a->HasValidTarget()) return;
    const MarkedForDeath& r = Ability();
    // Same origin and stat: a second mark on the same target refreshes the first.
    a->CachedTarget()->UpdateStatEffect(
        std::make_shared<StatEffect>(this, StatType::DefenceReduction, r.modifier, r.duration));
}

}  // namespace dusk::battle
