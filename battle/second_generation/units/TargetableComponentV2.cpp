/*
 * Keeps a unit's health and passes hits, bleed ticks and heals through TakeDamage, the one place
 * that changes health apart from the handover of the context and a vetoed death. A hit is first
 * cut by parry, dodge, defence, block or soul link, then clamped to the health range and
 * announced; reaching 0 starts the death routine. The flags isSpawning, isDying and targetable
 * gate that path, and the spawn and death routines switch them as they run. The unit's context
 * must be handed over before damage can count, since stats and effects are read through it.
 */
#include "battle/second_generation/units/TargetableComponentV2.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "abilities/components/ISoulLink.h"
#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "battle/components/EffectBase.h"
#include "core/units/TakeDamageInfo.h"
#include "core/util/Extensions.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::combat_v2::units {

using battle::TakeDamageInfo;

IUnitContext& TargetableComponentV2::Unit() const {
    if (!context) throw engine::NullReferenceError("TargetableComponentV2: no unit context yet");
    return *context;
}

// The maximum is copied into health here, so the stats have to be configured before the context is
// handed over.
void TargetableComponentV2::OnContextReceived() { health = Unit().MaxHealth(); }

void TargetableComponentV2::OnStart() { StartRoutine(Spawn()); }

engine::Vec3 TargetableComponentV2::Position() const { return transform().position(); }

bool TargetableComponentV2::Targetable() const {
    return targetable && !isDying && !isSpawning && health > 0;
}

void TargetableComponentV2::Tick(float) {
    // The flag and the effect slot are kept in separate places, so both are checked before the
    // bleed is used.
    if (!context || !context->HasBleed()) return;
    battle::BleedEffect* bleed = context->Bleed();
    if (!bleed || !bleed->TickReady()) return;
    TakeDamageInfo hit = bleed->Tick(context->MaxHealth());
    TakeDamage(hit);
}

bool TargetableComponentV2::Chance(float chance) const { return chance > engine::Random::Value(); }

double TargetableComponentV2::TakeDamage(TakeDamageInfo& info) {
    // The unit's own flags are tested first: a spawning unit returns here before Unit() could
    // throw for a missing context. Heals are refused too, so a unit at 0 health cannot be healed
    // back.
    if (!targetable || isDying || isSpawning || health <= 0 || Unit().IsInvulnerable() ||
        (IsNecromancer() && info.ignoreNecromancer))
        return 0;
    if (info.isHealing) {
        // Healing is negative damage from here on; a heal given as 20 or as -20 ends up as -20 and
        // skips the hit modifiers.
        if (info.damage > 0) info.damage = -info.damage;
        if (engine::SceneObject* fx = healEffect.get()) fx->SetActive(true);
    } else if (info.damage > 0) {
        ApplyModifiers(info);
    }
    if (info.damage == 0) return 0;
    const double old = health;
    // With 30 health a hit of 50 leaves 0, damageRaw 50 and damage 30. With 80 of 100 a heal of 50
    // leaves 100, damageRaw -50 and damage -20.
    const double next =
        Extensions::Clamp(old - info.damage, 0.0, static_cast<double>(Unit().MaxHealth()));
    info.damageRaw = info.damage;
    info.damage = old - next;
    health = static_cast<float>(next);
    onTakeDamage_.Raise(this, info);
    if (health <= 0 && !isDying) StartRoutine(Die());
    return info.damage;
}

// The first defence that succeeds ends the chain. Parry and dodge raise their events with the full
// damage still in the info, then set it to 0, which makes TakeDamage return without announcing a
// hit. Block raises its event after the cut, and a blocked hit is not shared with linked units.
void TargetableComponentV2::ApplyModifiers(TakeDamageInfo& info) {
    if (info.parryable && Chance(Unit().Parry())) {
        OnParry.Raise(this, info);
        info.damage = 0;
        return;
    }
    if (info.dodgeable && Chance(Unit().Dodge())) {
        OnDodge.Raise(this, info);
        info.damage = 0;
        return;
    }
    // Defence is a factor on the damage: a hit of 100 at 0.8 becomes 80, and a block of 0.5 then
    // leaves 40.
    info.damage *= Unit().Defence();
    if (info.blockable && Chance(Unit().BlockChance())) {
        info.damage *= 1 - Unit().BlockPercentage();
        OnBlock.Raise(this, info);
        return;
    }
    ShareWithSoulLink(info);
}

// The linked units take the share as flat damage, which they never share again; none is shared
// when nobody is linked, and a hit too small for a share gives none (never a heal).
void TargetableComponentV2::ShareWithSoulLink(TakeDamageInfo& info) {
    if (!Unit().HasSoulLink()) return;
    battle::StatusEffect* link = Unit().SoulLink();
    engine::Object* source = link ? link->origin.object() : nullptr;
    const auto* soulLink = dynamic_cast<const battle::ISoulLink*>(source);
    if (!soulLink || soulLink->LinkedTargets().empty()) return;
    // The loop works on its own copy, so it holds even if the damage dealt below changes who is
    // linked.
    const std::vector<battle::TargetRef> linked = soulLink->LinkedTargets();
    // A hit of 100 with two linked units gives each 100 * 0.3 / 2 - 1 = 14, and this unit keeps
    // 70. Entries whose target is gone still count in the division.
    const double share =
        std::max(0.0, info.damage * kSoulLinkShare / static_cast<double>(linked.size()) - 1);
    if (share > 0) {
        for (const battle::TargetRef& ref : linked) {
            battle::ITargetable* t = ref.get();
            if (!t) continue;
            TakeDamageInfo part(info.origin.get(), share, info.type, false, false);
            part.ignoreNecromancer = true;
            t->TakeFlatDamage(part);
        }
    }
    info.damage *= kSoulLinkKept;
}

double TargetableComponentV2::Heal(battle::ITargetable* origin, double amount,
                                   battle::HealingType type) {
    double value = 0;
    switch (type) {
        case battle::HealingType::Flat:
        case battle::HealingType::Lifesteal:
            value = amount;
            break;
        case battle::HealingType::MaxHealthPercentage:
            // The amount is a fraction, not a number up to 100: 0.25 of a maximum of 200 heals 50.
            value = amount * Unit().MaxHealth();
            break;
        case battle::HealingType::CurrentHealthPercentage:
            value = amount * health;
            break;
        default:
            throw std::out_of_range("type");
    }
    TakeDamageInfo heal(origin, -value, true);
    return TakeDamage(heal);
}

void TargetableComponentV2::ForceKill() {
    if (!isDying) StartRoutine(Die());
}

void TargetableComponentV2::InterruptDeath(std::function<bool()> interrupter) {
    interruptOnDeath.push_back(std::move(interrupter));
}

engine::Routine<> TargetableComponentV2::Die() {
    // Set before the vetoes and the death effect, because TakeDamage and ForceKill test it to
    // avoid starting a second death.
    isDying = true;
    targetable = false;
    // A unit kept alive must be able to take hits and heals again, so it gets at least 1 health
    // (within its maximum); one with no health to give dies after all.
    const float kept = std::max(health, std::min(1.0f, context ? context->MaxHealth() : 0.0f));
    // A hit down to 0 with a maximum of 50 keeps 1 health, while a forced kill at 30 keeps 30. The
    // vetoes are asked in the order they were added, and the first true ends the search.
    if (kept > 0) {
        for (const auto& veto : interruptOnDeath) {
            if (veto && veto()) {
                health = kept;
                isDying = false;
                targetable = true;
                co_return;
            }
        }
    }
    if (battle::EffectBase* fx = deathEffect.get()) co_await fx->Effect();
    OnDeath.Raise();
}

engine::Routine<> TargetableComponentV2::Spawn() {
    if (battle::EffectBase* fx = spawnEffect.get()) co_await fx->Effect();
    // Until this runs the unit takes neither hits nor heals; without a spawn effect there is
    // nothing to wait for.
    isSpawning = false;
}

}  // namespace dusk::combat_v2::units
