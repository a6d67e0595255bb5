/*
 * Holds tuning values as plain data and runs no ability itself. Each struct takes its common
 * fields from Ability, TriggerAbility or AutoAttackAbility and adds its own, and the DUSK_RECORD
 * after it ties the struct to a name string, that base and the list of added fields. Some records
 * also implement ICooldown, so that a cooldown can be read without knowing the record type. Three
 * build a battle effect from their fields and one computes a modifier; the rest leave all
 * arithmetic, clamping and range checks to the code that reads them.
 */
#pragma once
// The ability records: AbilityPossessorAuto, AbilityPossessorFireAtWill, AbilityPossessorHugeBalls,
// AbilityPossessorPossess, AbilityPyrogheistBlazingComet, AbilityPyrogheistBornInFlames,
// AbilityPyrogheistFireBall, AbilityPyrogheistFlamethrower, AbilitySoulCatcherAuto,
// AbilitySoulCatcherDeathlyDeparture, AbilitySoulCatcherEssenceEater, AbilitySoulCatcherGlut,
// AbilitySoulCatcherNetherworldUnleashed, AbilityZapsteinBlownFuse, AbilityZapsteinConductorCoils,
// AbilityZapsteinOvercharge, AbilityZapsteinPoweredPunch, BearFury, Bleed, BlockModifier,
// BloodIsAll, BloodlingAbility, BloodlingsAbility, BloodLust, BloodSeeker, Cannonade, ChainHeal,
// CounterAttack, DeathIsNotTheEnd, Disciplined, Execute, FearAbility, Fire, Fireball, FireNova,
// FrenzyAbility, GreetMyLittleFriend, Heal, HealthBasedStat, InfectiousBite, Inspire,
// MagicMushrooms, MarkedForDeath, Panic, PhaseShift, Pounce, Predatorial, Protectors,
// ReleaseTheFlames, RunningStart, SanguineSlash, SelfExplode, SelfRepair, SlamJam, SoulLink,
// SpinnyDeath, SpinToWin, StatModifier, Swipe, TakeAim, Taunt, ThisIsDeath, TimeWalk. Each is the
// tuning of one ability kind; its fields are the JSON keys of its asset and of the remote ability
// values, with these defaults for a newly made record.
#include <cstdint>
#include <memory>
#include <string>

#include "abilities/Ability.h"
#include "abilities/framework/ICooldown.h"
#include "core/types/StatType.h"
#include "core/types/StatusEffectType.h"
#include "platform/Record.h"

namespace dusk::battle {
// Declarations are enough here, since the records only return shared pointers to these types;
// constructing them needs the full definitions, which the source file includes.
class BlockEffect;
class StatEffect;
class StatusEffect;
}  // namespace dusk::battle

namespace dusk::abilities {

// DamageModifier is a double here, while AbilityPossessorFireAtWill and AbilityPossessorHugeBalls
// keep theirs as float, so arithmetic with it runs in double unless the result is narrowed.
struct AbilityPossessorAuto : public ::dusk::Ability {
    double DamageModifier = 1.0;
    float Range = 2.0f;
    // A field of this name rules out ICooldown for the record: a class cannot have a data member
    // and a method both called Cooldown, and the field cannot simply be renamed because its name
    // is also the JSON key.
    float Cooldown = 0.0f;
    float TravelSpeed = 5.0f;
};
// The arguments are the struct, its name string, its base and its own fields. A new field must be
// added both to the struct and to this list, or it is not part of the record's JSON.
DUSK_RECORD(AbilityPossessorAuto, "Quillmoss.Abilities.AbilityPossessorAuto", (::dusk::Ability),
            (DamageModifier, Range, Cooldown, TravelSpeed))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPossessorFireAtWill : public ::dusk::Ability {
    // Shots and DamageModifier are tuned apart: 10 and 0.3 multiply to 3.0, and raising Shots to
    // 20 alone would double that product.
    int32_t Shots = 10;
    float DamageModifier = 0.3f;
    float Duration = 5.0f;
    float Cooldown = 11.0f;
    float Range = 4.0f;
    float TravelSpeed = 0.5f;
};
DUSK_RECORD(AbilityPossessorFireAtWill, "Quillmoss.Abilities.AbilityPossessorFireAtWill",
            (::dusk::Ability), (Shots, DamageModifier, Duration, Cooldown, Range, TravelSpeed))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPossessorHugeBalls : public ::dusk::Ability {
    float DamageModifier = 1.0f;
    // A separate factor beside DamageModifier; nothing in the record adds or multiplies the two,
    // so the code that reads them decides how they combine.
    float AdditionalDamageModifier = 3.0f;
    int32_t Bounces = 5;
    float Cooldown = 9.0f;
    // Range and TravelSpeed are 0 in a new record, so any other value has to come from the asset
    // or the remote values.
    float Range = 0.0f;
    float TravelSpeed = 0.0f;
};
DUSK_RECORD(AbilityPossessorHugeBalls, "Quillmoss.Abilities.AbilityPossessorHugeBalls",
            (::dusk::Ability),
            (DamageModifier, AdditionalDamageModifier, Bounces, Cooldown, Range, TravelSpeed))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPossessorPossess : public ::dusk::Ability {
    // Both buffs here are above 1, at 1.1 and 1.2, whereas those in AbilityZapsteinOvercharge are
    // 0.5; check how each is read before carrying a value from one record to the other.
    float AttackSpeedBuff = 1.1f;
    float DamageBuff = 1.2f;
    float Cooldown = 10.0f;
};
DUSK_RECORD(AbilityPossessorPossess, "Quillmoss.Abilities.AbilityPossessorPossess",
            (::dusk::Ability), (AttackSpeedBuff, DamageBuff, Cooldown))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPyrogheistBlazingComet : public ::dusk::Ability {
    float Cooldown = 10.0f;
    float DamageModifier = 1.0f;
    float AreaOfEffect = 1.0f;
    // A step per stack with no cap in this record: four times 0.25 already equals the default
    // DamageModifier of 1.0.
    float AdditionalDamagePerBurnStack = 0.25f;
    float TravelSpeed = 0.0f;
};
DUSK_RECORD(AbilityPyrogheistBlazingComet, "Quillmoss.Abilities.AbilityPyrogheistBlazingComet",
            (::dusk::Ability),
            (Cooldown, DamageModifier, AreaOfEffect, AdditionalDamagePerBurnStack, TravelSpeed))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPyrogheistBornInFlames : public ::dusk::Ability {
    // No maximum is kept beside this step, unlike in AbilitySoulCatcherEssenceEater, which carries
    // MaxStacks.
    float DamageModifierPerActiveBurnStack = 0.01f;
};
DUSK_RECORD(AbilityPyrogheistBornInFlames, "Quillmoss.Abilities.AbilityPyrogheistBornInFlames",
            (::dusk::Ability), (DamageModifierPerActiveBurnStack))

}  // namespace dusk::abilities

namespace dusk::abilities {

// Shares four of its five keys with AbilityPyrogheistBlazingComet, yet the two are independent
// records and a change to one leaves the other as it is. It is also distinct from Fireball below,
// which has other keys and a TriggerAbility base.
struct AbilityPyrogheistFireBall : public ::dusk::Ability {
    float Cooldown = 10.0f;
    float DamageModifier = 1.0f;
    float AreaOfEffect = 1.0f;
    float Range = 0.0f;
    float TravelSpeed = 0.0f;
};
DUSK_RECORD(AbilityPyrogheistFireBall, "Quillmoss.Abilities.AbilityPyrogheistFireBall",
            (::dusk::Ability), (Cooldown, DamageModifier, AreaOfEffect, Range, TravelSpeed))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityPyrogheistFlamethrower : public ::dusk::Ability {
    float Cooldown = 10.0f;
    float DamageModifier = 0.75f;
    // Zero until data fills it, like Range in AbilityPyrogheistFireBall.
    float Range = 0.0f;
};
DUSK_RECORD(AbilityPyrogheistFlamethrower, "Quillmoss.Abilities.AbilityPyrogheistFlamethrower",
            (::dusk::Ability), (Cooldown, DamageModifier, Range))

}  // namespace dusk::abilities

namespace dusk::abilities {

// The one record here built on AutoAttackAbility. The base is written twice, in the struct and in
// DUSK_RECORD, and both places must change together.
struct AbilitySoulCatcherAuto : public ::dusk::AutoAttackAbility {
    float DamageModifierPerStack = 0.1f;
};
DUSK_RECORD(AbilitySoulCatcherAuto, "Quillmoss.Abilities.AbilitySoulCatcherAuto",
            (::dusk::AutoAttackAbility), (DamageModifierPerStack))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilitySoulCatcherDeathlyDeparture : public ::dusk::Ability {
    // The fixed part and the step per stack are kept apart and not combined here; a reader that
    // adds them gets 1.0 + 2 x 0.5 = 2.0 at two stacks.
    float DamageModifierBase = 1.0f;
    float DamageModifierPerStack = 0.5f;
    float AreaOfEffect = 1.0f;
};
DUSK_RECORD(AbilitySoulCatcherDeathlyDeparture,
            "Quillmoss.Abilities.AbilitySoulCatcherDeathlyDeparture", (::dusk::Ability),
            (DamageModifierBase, DamageModifierPerStack, AreaOfEffect))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilitySoulCatcherEssenceEater : public ::dusk::Ability {
    float AutoAttackDamageModifierPerStack = 0.1f;
    // The cap is data only: unlike FrenzyAbility, this record has no method that applies it, so
    // the reader has to clamp. At the defaults the largest product within the cap is 10 x 0.1 =
    // 1.0.
    int32_t MaxStacks = 10;
};
DUSK_RECORD(AbilitySoulCatcherEssenceEater, "Quillmoss.Abilities.AbilitySoulCatcherEssenceEater",
            (::dusk::Ability), (AutoAttackDamageModifierPerStack, MaxStacks))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilitySoulCatcherGlut : public ::dusk::Ability {
    // Size and life have separate steps, so one can be tuned without the other; no stack cap is
    // kept for either.
    float SizeIncreasePerStack = 0.1f;
    float MaxLifeIncreasePerStack = 0.1f;
};
DUSK_RECORD(AbilitySoulCatcherGlut, "Quillmoss.Abilities.AbilitySoulCatcherGlut", (::dusk::Ability),
            (SizeIncreasePerStack, MaxLifeIncreasePerStack))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilitySoulCatcherNetherworldUnleashed : public ::dusk::Ability {
    float DamageModifierPerStack = 1.0f;
    float Duration = 4.0f;
    float Cooldown = 10.0f;
    float Range = 3.0f;
    // A count is stored, not an interval: Duration over DamageTicks is 4.0 / 5 = 0.8 at the
    // defaults. The record does not check the count, so 0 must not reach such a division.
    int32_t DamageTicks = 5;
};
DUSK_RECORD(AbilitySoulCatcherNetherworldUnleashed,
            "Quillmoss.Abilities.AbilitySoulCatcherNetherworldUnleashed", (::dusk::Ability),
            (DamageModifierPerStack, Duration, Cooldown, Range, DamageTicks))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityZapsteinBlownFuse : public ::dusk::Ability {
    // The only value added to the base, so this record has no cooldown or duration field to tune.
    float Chance = 0.01f;
};
DUSK_RECORD(AbilityZapsteinBlownFuse, "Quillmoss.Abilities.AbilityZapsteinBlownFuse",
            (::dusk::Ability), (Chance))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityZapsteinConductorCoils : public ::dusk::Ability {
    float Cooldown = 10.0f;
    float Damage = 0.5f;
    float DamageArea = 1.0f;
    // Stored as it is, with no conversion here between an interval and a rate, so its meaning is
    // fixed by the code that uses it.
    float DamageFrequency = 0.5f;
    float StunDuration = 0.1f;
    float Duration = 5.0f;
};
DUSK_RECORD(AbilityZapsteinConductorCoils, "Quillmoss.Abilities.AbilityZapsteinConductorCoils",
            (::dusk::Ability),
            (Cooldown, Damage, DamageArea, DamageFrequency, StunDuration, Duration))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityZapsteinOvercharge : public ::dusk::Ability {
    float Cooldown = 30.0f;
    // Splash and chain values have their own keys: SplashDamage and ChainDamage both start at 1.0,
    // but changing one does not move the other.
    float SplashDamage = 1.0f;
    float SplashArea = 1.0f;
    float Duration = 10.0f;
    int32_t ChainTargets = 10;
    // Ten ChainTargets times 0.05 come to 0.5 at the defaults. Raising either value raises that
    // product, and 20 targets would bring it to 1.0, so tune the two together.
    float ChainDamageReductionPerJump = 0.05f;
    float ChainDamage = 1.0f;
    // Spelled with a small s in speed, unlike MovementSpeedBuff. The spelling is the JSON key, so
    // renaming the field would stop existing data from matching.
    float AttackspeedBuff = 0.5f;
    float MovementSpeedBuff = 0.5f;
};
DUSK_RECORD(AbilityZapsteinOvercharge, "Quillmoss.Abilities.AbilityZapsteinOvercharge",
            (::dusk::Ability),
            (Cooldown, SplashDamage, SplashArea, Duration, ChainTargets,
             ChainDamageReductionPerJump, ChainDamage, AttackspeedBuff, MovementSpeedBuff))

}  // namespace dusk::abilities

namespace dusk::abilities {

struct AbilityZapsteinPoweredPunch : public ::dusk::Ability {
    float Cooldown = 10.0f;
    float Damage = 1.5f;
    float StunDuration = 0.1f;
    // StunDuration and StunFrequency are independent keys, 0.1 and 0.2 by default, and nothing in
    // the record keeps one below the other.
    float StunFrequency = 0.2f;
    float Duration = 3.0f;
};
DUSK_RECORD(AbilityZapsteinPoweredPunch, "Quillmoss.Abilities.AbilityZapsteinPoweredPunch",
            (::dusk::Ability), (Cooldown, Damage, StunDuration, StunFrequency, Duration))

}  // namespace dusk::abilities

namespace dusk::battle {

// From here on the fields are camelCase, while the records above use PascalCase. Keep the style
// each record has, since its field names are also the keys of its data.
struct BearFury : public ::dusk::Ability {
    float duration = 6.0f;
    float damage = 2.0f;
};
DUSK_RECORD(BearFury, "Quillmoss.Battle.BearFury", (::dusk::Ability), (duration, damage))

}  // namespace dusk::battle

namespace dusk::abilities {

// Adds no number to tune. The text is nevertheless a recorded field, so it belongs to the record's
// JSON just as a tuning value would.
struct Bleed : public ::dusk::Ability {
    std::string comment = "Bleed is a global effect and is controlled via AbilitySettings";
};
DUSK_RECORD(Bleed, "Quillmoss.Abilities.Bleed", (::dusk::Ability), (comment))

}  // namespace dusk::abilities

namespace dusk {

// Effect passes all three fields on in the order declared here. They are all floats, so swapping
// two of them in that call would still compile.
struct BlockModifier : public ::dusk::Ability {
    float blockChance = 1.0f;
    float blockPercentage = 0.8f;
    // 0 in a new record and handed to BlockEffect unchanged.
    float duration = 0.0f;
    std::shared_ptr<battle::BlockEffect> Effect() const;
};
DUSK_RECORD(BlockModifier, "Quillmoss.BlockModifier", (::dusk::Ability),
            (blockChance, blockPercentage, duration))

}  // namespace dusk

namespace dusk {

struct BloodIsAll : public ::dusk::TriggerAbility {
    float stealPercentage = 0.2f;
    float duration = 10.0f;
    // At 10.0 this lies far above stealPercentage at 0.2, so fields named as percentages are not
    // bound to the range 0 to 1 and must not be clamped to it across the board.
    float maxDamagePercentage = 10.0f;
    float spellVamp = 1.0f;
};
DUSK_RECORD(BloodIsAll, "Quillmoss.BloodIsAll", (::dusk::TriggerAbility),
            (stealPercentage, duration, maxDamagePercentage, spellVamp))

}  // namespace dusk

namespace dusk {

// This type and BloodlingsAbility differ by one letter, in the struct and in the name string, and
// share no added field; take care to pick the right one when naming an asset.
struct BloodlingAbility : public ::dusk::Ability {
    float startHealthPercentage = 0.5f;
};
DUSK_RECORD(BloodlingAbility, "Quillmoss.BloodlingAbility", (::dusk::Ability),
            (startHealthPercentage))

}  // namespace dusk

namespace dusk {

// All three fields are 0 in a new record, so the working values have to come from data.
struct BloodlingsAbility : public ::dusk::Ability {
    int32_t amount = 0;
    float hpPercentage = 0.0f;
    float dmgPercentage = 0.0f;
};
DUSK_RECORD(BloodlingsAbility, "Quillmoss.BloodlingsAbility", (::dusk::Ability),
            (amount, hpPercentage, dmgPercentage))

}  // namespace dusk

namespace dusk::abilities {

struct BloodLust : public ::dusk::Ability {
    float attackSpeedModifier = 0.05f;
    float damageModifier = 0.1f;
    // One cap beside two steps: five times 0.05 is 0.25 and five times 0.1 is 0.5, so changing
    // maxStacks moves both products.
    int32_t maxStacks = 5;
    float duration = 10.0f;
};
DUSK_RECORD(BloodLust, "Quillmoss.Abilities.BloodLust", (::dusk::Ability),
            (attackSpeedModifier, damageModifier, maxStacks, duration))

}  // namespace dusk::abilities

namespace dusk::battle {

struct BloodSeeker : public ::dusk::Ability {
    // In the hundreds here, but 2 to 4 where the Possessor and SoulCatcher records set a Range, so
    // values cannot be carried over between these groups as they stand.
    float range = 300.0f;
    float pounceSpeed = 5.0f;
    float damage = 3.0f;
};
DUSK_RECORD(BloodSeeker, "Quillmoss.Battle.BloodSeeker", (::dusk::Ability),
            (range, pounceSpeed, damage))

}  // namespace dusk::battle

namespace dusk::battle {

struct Cannonade : public ::dusk::Ability {
    // shots times damagePercentage is 2.0 at the defaults, so changing shots alone also changes
    // that product.
    int32_t shots = 5;
    float damagePercentage = 0.4f;
    float animationSpeed = 2.0f;
};
DUSK_RECORD(Cannonade, "Quillmoss.Battle.Cannonade", (::dusk::Ability),
            (shots, damagePercentage, animationSpeed))

}  // namespace dusk::battle

namespace dusk::battle {

struct ChainHeal : public ::dusk::TriggerAbility {
    int32_t bounces = 8;
    // Only the step is stored, not how it accumulates. Eight bounces at 0.1 add up to a loss of
    // 0.8, while compounding leaves 0.9^8, about 0.43, so know which one the reader uses before
    // tuning.
    float healingFallOff = 0.1f;
    float damageBasedHealPercentage = 1.0f;
};
DUSK_RECORD(ChainHeal, "Quillmoss.Battle.ChainHeal", (::dusk::TriggerAbility),
            (bounces, healingFallOff, damageBasedHealPercentage))

}  // namespace dusk::battle

namespace dusk {

struct CounterAttack : public ::dusk::Ability {
    float damagePercentage = 1.2f;
};
DUSK_RECORD(CounterAttack, "Quillmoss.CounterAttack", (::dusk::Ability), (damagePercentage))

}  // namespace dusk

namespace dusk {

// ICooldown is not among the bases given to DUSK_RECORD: the value is an ordinary field of this
// record, listed under its own key, and the interface only exposes it.
struct DeathIsNotTheEnd : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float regenerationTime = 5.0f;
    float regenerationAmount = 0.5f;
    float invulnerabilityDuration = 1.0f;
    // regenerationTime over tickRate is 5.0 / 0.1 = 50 at the defaults. Neither value is checked
    // here, so a reader that divides by tickRate has to deal with 0.
    float tickRate = 0.1f;
    float cooldown = 30.0f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(DeathIsNotTheEnd, "Quillmoss.DeathIsNotTheEnd", (::dusk::Ability),
            (regenerationTime, regenerationAmount, invulnerabilityDuration, tickRate, cooldown))

}  // namespace dusk

namespace dusk {

struct Disciplined : public ::dusk::Ability {
    // No upper limit is kept beside this step, so the product grows with the count: ten times 0.1
    // is already 1.0.
    float damagePercentagePerSkeleton = 0.1f;
    float radius = 200.0f;
};
DUSK_RECORD(Disciplined, "Quillmoss.Disciplined", (::dusk::Ability),
            (damagePercentagePerSkeleton, radius))

}  // namespace dusk

namespace dusk {

struct Execute : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    // The doubled h is part of the JSON key, so changing the spelling would break the match with
    // existing data; Panic spells its own key with a single h.
    float healthPercentageThreshhold = 0.1f;
    float radius = 300.0f;
    float cooldown = 0.5f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(Execute, "Quillmoss.Execute", (::dusk::Ability),
            (healthPercentageThreshhold, radius, cooldown))

}  // namespace dusk

namespace dusk {

// Effect carries only type and duration. The range, chance and cooldown are not passed to it, so
// whoever applies the effect has to test them first.
struct FearAbility : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    // A new record has type None and duration 0, and Effect does not check for that: it builds an
    // effect with exactly those values.
    battle::StatusEffectType type = battle::StatusEffectType::None;
    float duration = 0.0f;
    float range = 0.0f;
    float chance = 0.0f;
    float cooldown = 1.0f;
    float Cooldown() const override { return cooldown; }
    std::shared_ptr<battle::StatusEffect> Effect() const;
};
DUSK_RECORD(FearAbility, "Quillmoss.FearAbility", (::dusk::Ability),
            (type, duration, range, chance, cooldown))

}  // namespace dusk

namespace dusk::battle {

struct Fire : public ::dusk::Ability {
    float attackSpeedPerNearby = 0.05f;
    float radius = 500.0f;
};
DUSK_RECORD(Fire, "Quillmoss.Battle.Fire", (::dusk::Ability), (attackSpeedPerNearby, radius))

}  // namespace dusk::battle

namespace dusk {

struct Fireball : public ::dusk::TriggerAbility {
    float damagePercentage = 2.0f;
    // A factor of its own, not derived from damagePercentage, so tuning the other value leaves
    // this one at 0.75.
    float aoeDamagePercentage = 0.75f;
};
DUSK_RECORD(Fireball, "Quillmoss.Fireball", (::dusk::TriggerAbility),
            (damagePercentage, aoeDamagePercentage))

}  // namespace dusk

namespace dusk {

// Adds the same single field as Swipe, but the types and name strings differ, so the two are tuned
// separately.
struct FireNova : public ::dusk::TriggerAbility {
    float damagePercentage = 1.0f;
};
DUSK_RECORD(FireNova, "Quillmoss.FireNova", (::dusk::TriggerAbility), (damagePercentage))

}  // namespace dusk

namespace dusk {

struct FrenzyAbility : public ::dusk::Ability {
    float stackGrowth = 1.1f;
    // Stacks beyond this count as this many: with 10, a unit at 14 stacks gets the same modifier
    // as at 10. There is no matching lower bound, so callers must not pass a negative count.
    int32_t maxStacks = 10;
    // 1 - (1 - stackGrowth)^n for n = min(stacks, maxStacks).
    float AttackSpeedModifier(int32_t stacks) const;
};
DUSK_RECORD(FrenzyAbility, "Quillmoss.FrenzyAbility", (::dusk::Ability), (stackGrowth, maxStacks))

}  // namespace dusk

namespace dusk {

struct GreetMyLittleFriend : public ::dusk::TriggerAbility {
    float damagePercentage = 3.0f;
    float stunDuration = 2.0f;
};
DUSK_RECORD(GreetMyLittleFriend, "Quillmoss.GreetMyLittleFriend", (::dusk::TriggerAbility),
            (damagePercentage, stunDuration))

}  // namespace dusk

namespace dusk::battle {

struct Heal : public ::dusk::TriggerAbility {
    // The same key as in ChainHeal with a default of 0.5 instead of 1.0; the records share no
    // value, so each is tuned on its own.
    float damageBasedHealPercentage = 0.5f;
};
DUSK_RECORD(Heal, "Quillmoss.Battle.Heal", (::dusk::TriggerAbility), (damageBasedHealPercentage))

}  // namespace dusk::battle

namespace dusk {

struct HealthBasedStat : public ::dusk::Ability {
    float percentageModifier = 0.02f;
    // The stat is data, so this record kind is not tied to one StatType; DamagePercent is just the
    // value a new record starts with.
    StatType stat = StatType::DamagePercent;
};
DUSK_RECORD(HealthBasedStat, "Quillmoss.HealthBasedStat", (::dusk::Ability),
            (percentageModifier, stat))

}  // namespace dusk

namespace dusk {

struct InfectiousBite : public ::dusk::TriggerAbility {
    float damagePercentage = 1.0f;
    // Already negative in the data, unlike speedReductionPerJump in SlamJam, which is positive and
    // negated by Effect. Keep the sign when tuning, since nothing here corrects it.
    float defenceReductionModifier = -0.3f;
    float defenceReductionDuration = 5.0f;
};
DUSK_RECORD(InfectiousBite, "Quillmoss.InfectiousBite", (::dusk::TriggerAbility),
            (damagePercentage, defenceReductionModifier, defenceReductionDuration))

}  // namespace dusk

namespace dusk::battle {

struct Inspire : public ::dusk::Ability {
    float damagePerAllyKilled = 0.02f;
};
DUSK_RECORD(Inspire, "Quillmoss.Battle.Inspire", (::dusk::Ability), (damagePerAllyKilled))

}  // namespace dusk::battle

namespace dusk::battle {

struct MagicMushrooms : public ::dusk::TriggerAbility {
    float sizeModifier = 0.2f;
    float damageIncrease = 0.2f;
    // The only duration in the record, so the size and damage values cannot be given different
    // lengths without a new field.
    float buffDuration = 10.0f;
};
DUSK_RECORD(MagicMushrooms, "Quillmoss.Battle.MagicMushrooms", (::dusk::TriggerAbility),
            (sizeModifier, damageIncrease, buffDuration))

}  // namespace dusk::battle

namespace dusk {

struct MarkedForDeath : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float cooldown = 20.0f;
    float modifier = 0.1f;
    // Nothing here keeps duration below cooldown; 5.0 and 20.0 are independent values.
    float duration = 5.0f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(MarkedForDeath, "Quillmoss.MarkedForDeath", (::dusk::Ability),
            (cooldown, modifier, duration))

}  // namespace dusk

namespace dusk {

struct Panic : public ::dusk::Ability {
    float healthPercentageThreshold = 0.2f;
    float statModifier = 2.0f;
    // statModifier goes with whichever stat is named here, so after changing the stat, check that
    // 2.0 still suits it.
    StatType stat = StatType::AttackSpeed;
};
DUSK_RECORD(Panic, "Quillmoss.Panic", (::dusk::Ability),
            (healthPercentageThreshold, statModifier, stat))

}  // namespace dusk

namespace dusk {

struct PhaseShift : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float invulnerableDuration = 5.0f;
    float passthroughDamagePercentage = 1.0f;
    float movementSpeed = 125.0f;
    float cooldown = 30.0f;
    // Reads the field on each call and caches nothing, so a remote change to cooldown shows at the
    // next call.
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(PhaseShift, "Quillmoss.PhaseShift", (::dusk::Ability),
            (invulnerableDuration, passthroughDamagePercentage, movementSpeed, cooldown))

}  // namespace dusk

namespace dusk::battle {

// Keeps no range or speed of its own; BloodSeeker is the record that carries range and
// pounceSpeed, with the same default damage of 3.0.
struct Pounce : public ::dusk::TriggerAbility {
    float stunDuration = 5.0f;
    float damage = 3.0f;
};
DUSK_RECORD(Pounce, "Quillmoss.Battle.Pounce", (::dusk::TriggerAbility), (stunDuration, damage))

}  // namespace dusk::battle

namespace dusk {

// Has the same default step as HealthBasedStat but a range in place of a StatType, so the stat it
// affects cannot be chosen through data.
struct Predatorial : public ::dusk::Ability {
    float percentageModifier = 0.02f;
    float range = 300.0f;
};
DUSK_RECORD(Predatorial, "Quillmoss.Predatorial", (::dusk::Ability), (percentageModifier, range))

}  // namespace dusk

namespace dusk {

struct Protectors : public ::dusk::Ability {
    // 0 in a new record, although interceptChance starts at 0.3, so a useful range has to come
    // from data.
    float range = 0.0f;
    float interceptChance = 0.3f;
};
DUSK_RECORD(Protectors, "Quillmoss.Protectors", (::dusk::Ability), (range, interceptChance))

}  // namespace dusk

namespace dusk::battle {

struct ReleaseTheFlames : public ::dusk::Ability {
    float dmgPerHit = 0.2f;
    // duration over hitRate is 3.0 / 0.33, about 9.1, so a reader that divides them to get whole
    // hits has to round.
    float hitRate = 0.33f;
    float duration = 3.0f;
    // A plain field: this record does not implement ICooldown, so code that looks for that
    // interface will not find this value.
    float cooldown = 5.0f;
};
DUSK_RECORD(ReleaseTheFlames, "Quillmoss.Battle.ReleaseTheFlames", (::dusk::Ability),
            (dmgPerHit, hitRate, duration, cooldown))

}  // namespace dusk::battle

namespace dusk::battle {

struct RunningStart : public ::dusk::Ability {
    float rampUpDuration = 3.0f;
    // Not in the same form as startSpeed: one is 1.0 and the other 50.0, so they need a common
    // scale before a ramp can run between them.
    float rampUpEndSpeedPercentage = 1.0f;
    float damage = 1.0f;
    float startSpeed = 50.0f;
    float force = 0.0f;
};
DUSK_RECORD(RunningStart, "Quillmoss.Battle.RunningStart", (::dusk::Ability),
            (rampUpDuration, rampUpEndSpeedPercentage, damage, startSpeed, force))

}  // namespace dusk::battle

namespace dusk {

struct SanguineSlash : public ::dusk::Ability {
    // slashes times damagePercentagePerHit is 7 x 0.6 = 4.2 at the defaults, so one more slash
    // adds 0.6 to that product.
    int32_t slashes = 7;
    float damagePercentagePerHit = 0.6f;
    // On the small scale of the Possessor records, not in the hundreds like BloodSeeker or Taunt.
    float range = 3.5f;
};
DUSK_RECORD(SanguineSlash, "Quillmoss.SanguineSlash", (::dusk::Ability),
            (slashes, damagePercentagePerHit, range))

}  // namespace dusk

namespace dusk {

struct SelfExplode : public ::dusk::Ability {
    float damagePercentage = 1.0f;
    float radius = 100.0f;
};
DUSK_RECORD(SelfExplode, "Quillmoss.SelfExplode", (::dusk::Ability), (damagePercentage, radius))

}  // namespace dusk

namespace dusk {

struct SelfRepair : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float cooldown = 1.0f;
    // Given per second, so it matches one cooldown only while that is 1.0. With a cooldown of 2.0
    // the amount for the interval would be 0.06, and the record does not do this scaling.
    float healthPercentagePerSecond = 0.03f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(SelfRepair, "Quillmoss.SelfRepair", (::dusk::Ability),
            (cooldown, healthPercentagePerSecond))

}  // namespace dusk

namespace dusk {

struct SlamJam : public ::dusk::TriggerAbility {
    float damagePercentage = 1.0f;
    // A float, although Effect takes a whole jump number. Effect does not compare its argument
    // with this field either, so the caller converts and keeps the jump in range.
    float jumps = 5.0f;
    float speedReductionPerJump = 0.1f;
    float speedReductionDuration = 5.0f;
    float radius = 150.0f;
    float animationSpeed = 1.0f;
    // Slows the attack speed by speedReductionPerJump per jump.
    std::shared_ptr<battle::StatEffect> Effect(int32_t jump) const;
};
DUSK_RECORD(SlamJam, "Quillmoss.SlamJam", (::dusk::TriggerAbility),
            (damagePercentage, jumps, speedReductionPerJump, speedReductionDuration, radius,
             animationSpeed))

}  // namespace dusk

namespace dusk::battle {

struct SoulLink : public ::dusk::TriggerAbility {
    float duration = 10.0f;
    int32_t bounces = 4;
    // Not divided by bounces here: four times 0.3 is 1.2, so a change to bounces is not offset by
    // a smaller share.
    float damageShare = 0.3f;
};
DUSK_RECORD(SoulLink, "Quillmoss.Battle.SoulLink", (::dusk::TriggerAbility),
            (duration, bounces, damageShare))

}  // namespace dusk::battle

namespace dusk::battle {

struct SpinnyDeath : public ::dusk::Ability {
    float dmgPerHit = 0.2f;
    float hitRate = 0.33f;
    float duration = 3.0f;
    // range and cooldown are 0 in a new record, while the first three values match the defaults of
    // ReleaseTheFlames; the records are separate, so a change meant for both has to be made twice.
    float range = 0.0f;
    float cooldown = 0.0f;
};
DUSK_RECORD(SpinnyDeath, "Quillmoss.Battle.SpinnyDeath", (::dusk::Ability),
            (dmgPerHit, hitRate, duration, range, cooldown))

}  // namespace dusk::battle

namespace dusk {

struct SpinToWin : public ::dusk::Ability {
    float damagePercentage = 0.0f;
    float stayOnTarget = 0.0f;
    float movementSpeed = 0.0f;
    // A double among floats, so convert knowingly when combining it with the others. Like them it
    // is 0 in a new record.
    double selfDamagePerSecond = 0.0;
    float duration = 0.0f;
};
DUSK_RECORD(SpinToWin, "Quillmoss.SpinToWin", (::dusk::Ability),
            (damagePercentage, stayOnTarget, movementSpeed, selfDamagePerSecond, duration))

}  // namespace dusk

namespace dusk {

struct StatModifier : public ::dusk::Ability {
    StatType stat = StatType::Power;
    // Neutral if it is multiplied into a stat, but a doubling if it is added as a share, so check
    // how the chosen stat is applied before tuning.
    float modifier = 1.0f;
    float duration = 0.0f;
};
DUSK_RECORD(StatModifier, "Quillmoss.StatModifier", (::dusk::Ability), (stat, modifier, duration))

}  // namespace dusk

namespace dusk::abilities {

struct Swipe : public ::dusk::TriggerAbility {
    float damagePercentage = 1.0f;
};
DUSK_RECORD(Swipe, "Quillmoss.Abilities.Swipe", (::dusk::TriggerAbility), (damagePercentage))

}  // namespace dusk::abilities

namespace dusk::battle {

struct TakeAim : public ::dusk::Ability {
    float critChance = 0.5f;
    float range = 500.0f;
};
DUSK_RECORD(TakeAim, "Quillmoss.Battle.TakeAim", (::dusk::Ability), (critChance, range))

}  // namespace dusk::battle

namespace dusk {

struct Taunt : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float cooldown = 10.0f;
    float duration = 2.0f;
    float range = 300.0f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(Taunt, "Quillmoss.Taunt", (::dusk::Ability), (cooldown, duration, range))

}  // namespace dusk

namespace dusk {

struct ThisIsDeath : public ::dusk::TriggerAbility {
    // The only value added to the trigger base; no damage factor is kept beside it.
    float force = 5.0f;
};
DUSK_RECORD(ThisIsDeath, "Quillmoss.ThisIsDeath", (::dusk::TriggerAbility), (force))

}  // namespace dusk

namespace dusk {

// Both values are 0 in a new record, so Cooldown() returns 0 until data sets it; the other
// ICooldown records here start above 0.
struct TimeWalk : public ::dusk::Ability, public ::dusk::battle::ICooldown {
    float cooldown = 0.0f;
    float seconds = 0.0f;
    float Cooldown() const override { return cooldown; }
};
DUSK_RECORD(TimeWalk, "Quillmoss.TimeWalk", (::dusk::Ability), (cooldown, seconds))

}  // namespace dusk
