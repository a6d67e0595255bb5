/*
 * Keeps the list of effects on a unit together with what is derived from it: a sum of modifiers
 * per stat and one slot each for bleed, blood lust and soul link. AddEffect either appends an
 * effect or refreshes the one with the same type and origin, and RemoveEffect undoes an addition.
 * Both bring sums and slots up to date before raising their event, so listeners see the new state.
 * Expiration hands the effects that have run out to RemoveEffect.
 */
#include "battle/second_generation/units/StatusEffects.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/BloodLustEffect.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "engine/Time.h"

namespace dusk::combat_v2::units {

using battle::StatusEffectType;

using battle::StatusEffect;

namespace {
// Checks the type first, then the class; null means the effect changes no stat sum.
const battle::StatEffect* AsStatEffect(const StatusEffect& e) {
    return e.statusEffectType == StatusEffectType::Stat
               ? dynamic_cast<const battle::StatEffect*>(&e)
               : nullptr;
}
bool SameOrigin(const StatusEffect& a, const StatusEffect& b) {
    // Two effects without an origin count as one source.
    if (a.origin.empty() && b.origin.empty()) return true;
    return a.origin == b.origin;
}
}  // namespace

// AddEffect relies on this to tell a refresh from a new effect: bleeds from different origins
// stand side by side, a second one from the same origin does not.
StatusEffect* StatusEffects::HasExistingEffect(const StatusEffect& effect) const {
    for (const auto& e : statusEffects)
        if (e->statusEffectType == effect.statusEffectType && SameOrigin(*e, effect))
            return e.get();
    return nullptr;
}

// Gets the owning pointer back from a raw one, since a slot shares ownership with the list.
std::shared_ptr<StatusEffect> StatusEffects::Find(const StatusEffect* effect) const {
    for (const auto& e : statusEffects)
        if (e.get() == effect) return e;
    return nullptr;
}

void StatusEffects::AddEffect(std::shared_ptr<StatusEffect> effect) {
    if (!effect) throw std::invalid_argument("effect");
    if (StatusEffect* existing = HasExistingEffect(*effect)) {
        UpdateEffect(*existing, *effect);
        return;
    }
    statusEffects.push_back(effect);
    AddStatModifier(*effect);
    // A first application fills its slot too, so a new bleed ticks and a new link shares.
    FillSlot(effect);
    StatusEffectAdded.Raise(effect.get());
}

void StatusEffects::FillSlot(const std::shared_ptr<StatusEffect>& effect) {
    switch (effect->statusEffectType) {
        case StatusEffectType::Bleed:
            if (auto b = std::dynamic_pointer_cast<battle::BleedEffect>(effect)) _bleed = b;
            break;
        case StatusEffectType::BloodLust:
            if (auto b = std::dynamic_pointer_cast<battle::BloodLustEffect>(effect)) _bloodLust = b;
            break;
        case StatusEffectType::SoulLink:
            _soulLink = effect;
            break;
        default:
            break;
    }
}

void StatusEffects::UpdateEffect(StatusEffect& existing, const StatusEffect& updated) {
    existing.activatedAt = static_cast<float>(engine::Time::time());
    if (existing.statusEffectType == StatusEffectType::BloodLust) {
        if (auto* lust = dynamic_cast<battle::BloodLustEffect*>(&existing)) {
            // The update's stacks are written before Stack() runs. The reference cast throws
            // std::bad_cast if an update of this type is not a BloodLustEffect.
            lust->stacks = dynamic_cast<const battle::BloodLustEffect&>(updated).stacks;
            lust->Stack();
        }
    } else if (existing.statusEffectType == StatusEffectType::Bleed) {
        if (auto* bleed = dynamic_cast<battle::BleedEffect*>(&existing)) {
            bleed->stacks = dynamic_cast<const battle::BleedEffect&>(updated).stacks;
            bleed->Stack();
        }
    }
    // The slot follows the latest application: with one bleed added and then another, the second
    // holds it until the first is refreshed.
    FillSlot(Find(&existing));
    StatusEffectsUpdated.Raise(&existing);
}

void StatusEffects::Expiration() {
    // Collected first because RemoveEffect erases from statusEffects, which would break a loop
    // running over it.
    std::vector<std::shared_ptr<StatusEffect>> expired;
    for (const auto& e : statusEffects)
        if (e->HasRunOut()) expired.push_back(e);
    for (const auto& e : expired) RemoveEffect(e);
}

// An effect not in the list is ignored, so its modifier cannot be subtracted twice. Pass a pointer
// held outside the list, as Expiration does, because erase changes the elements inside it.
void StatusEffects::RemoveEffect(const std::shared_ptr<StatusEffect>& effect) {
    const auto it = std::find(statusEffects.begin(), statusEffects.end(), effect);
    if (it == statusEffects.end()) return;
    statusEffects.erase(it);
    SubtractStatModifier(*effect);
    // A slot never keeps an effect that is gone: it moves to the next one of its kind, if any.
    const auto next = [this](StatusEffectType type) -> std::shared_ptr<StatusEffect> {
        // The first match is the one added earliest of those left.
        for (const auto& e : statusEffects)
            if (e->statusEffectType == type) return e;
        return nullptr;
    };
    if (_bleed == effect)
        _bleed = std::dynamic_pointer_cast<battle::BleedEffect>(next(StatusEffectType::Bleed));
    if (_bloodLust == effect)
        _bloodLust =
            std::dynamic_pointer_cast<battle::BloodLustEffect>(next(StatusEffectType::BloodLust));
    if (_soulLink == effect) _soulLink = next(StatusEffectType::SoulLink);
    StatusEffectRemoved.Raise(effect.get());
}

void StatusEffects::AddStatModifier(const StatusEffect& effect) {
    // Modifiers of one stat add up: 0.2 and 0.1 give 0.3, and removing the first leaves 0.1.
    if (const battle::StatEffect* s = AsStatEffect(effect)) _statModifiers[s->Stat] += s->Modifier;
}

void StatusEffects::SubtractStatModifier(const StatusEffect& effect) {
    if (const battle::StatEffect* s = AsStatEffect(effect)) _statModifiers[s->Stat] -= s->Modifier;
}

// Looks up with find so that reading adds no entry; a stat that was never modified reads 0.
float StatusEffects::StatModifier(StatType stat) const {
    const auto it = _statModifiers.find(stat);
    return it == _statModifiers.end() ? 0.0f : it->second;
}

bool StatusEffects::HasStatus(StatusEffectType type) const {
    return std::any_of(statusEffects.begin(), statusEffects.end(),
                       [type](const auto& e) { return e->statusEffectType == type; });
}

}  // namespace dusk::combat_v2::units
