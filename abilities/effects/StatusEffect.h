#pragma once
// The effects a unit's status effects hold: plain status effects, stat modifiers, the stacking
// bleed, burn and blood lust, the block buff and the taunt marker. Times are game time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatusEffectType.h"
#include "battle/components/TakeDamageInfo.h"
#include "battle/components/TargetRef.h"
#include "core/types/StatType.h"

namespace dusk::battle {

// Bleed and burn tuning, fixed for the whole run.
struct AbilitySettings {
    static constexpr float bleedDamage = 0.01f;
    static constexpr float bleedDamageCap = 5.0f;
    static constexpr int32_t bleedMaxStacks = 10;
    static constexpr float bleedDuration = 10.0f;
    static constexpr float burnDamage = 0.2f;
    static constexpr float burnDuration = 10.0f;
    static constexpr float burnTickRate = 3.0f;
    static constexpr int32_t burnMaxStacks = 20;
};

class StatusEffect {
  public:
    EffectOrigin origin;
    StatusEffectType statusEffectType = StatusEffectType::None;
    float duration = 0;  // above 0 runs out; otherwise lasts until removed
    float activatedAt = 0;

    StatusEffect(EffectOrigin from, StatusEffectType type, float seconds);
    virtual ~StatusEffect() = default;
    // Strictly after activatedAt + duration, for a positive duration.
    bool HasRunOut() const;
};

class StatEffect : public StatusEffect {
  public:
    float Modifier = 0;
    StatType Stat = StatType::Power;
    StatEffect(EffectOrigin from, StatType stat, float modifier, float seconds);
};

class BlockEffect : public StatEffect {
  public:
    float blockPercentage = 0;  // share of a blocked hit's damage removed
    BlockEffect(EffectOrigin from, float chance, float percentage, float seconds)
        : StatEffect(std::move(from), StatType::BlockChance, chance, seconds),
          blockPercentage(percentage) {}
};

class TauntEffect : public StatusEffect {
  public:
    TargetRef target;  // the taunting unit
    TauntEffect(EffectOrigin from, TargetRef taunter, float seconds)
        : StatusEffect(std::move(from), StatusEffectType::Taunt, seconds), target(taunter) {}
};

class StackEffect : public StatusEffect {
  public:
    int32_t stacks = 1;
    int32_t maxStacks = 1;
    StackEffect(EffectOrigin from, int32_t max, StatusEffectType type, float seconds)
        : StatusEffect(std::move(from), type, seconds), maxStacks(max) {}
    // One more stack up to the limit; the duration starts over in every case.
    void Stack();
};

class DotEffect : public StackEffect {
  public:
    float lastTick = 0;
    float tickInterval = 1;
    DotEffect(StatusEffectType type, int32_t max, float seconds, float interval);
    bool TickReady() const;
    // The damage due now, as a status-effect hit; restarts the tick clock.
    TakeDamageInfo Tick(double maxHealth);
    virtual double DamagePerTick(double maxHealth) const = 0;

    double _initialAttackersDamage = 0;
    std::vector<double> attackers;  // one damage per contributing application

  protected:
    // The applier's damage joins the ticks unless the stacks are full.
    void AddAttacker(const DotEffect& effect);
};

class BleedEffect : public DotEffect {
  public:
    explicit BleedEffect(double initialAttackersDamage);
    void AddAttack(const BleedEffect& effect) { AddAttacker(effect); }
    // Per attacker: min(maxHealth x 1% x stacks, 5 x that attacker's damage).
    double DamagePerTick(double maxHealth) const override;
};

class BurnEffect : public DotEffect {
  public:
    explicit BurnEffect(double initialAttackersDamage);
    void AddAttack(const BurnEffect& effect) { AddAttacker(effect); }
    // 20% of the summed attacker damage, whatever the unit's health.
    double DamagePerTick(double maxHealth) const override;

    // The burn stacks on every unit alive; setting it tells the listeners.
    static int32_t GlobalStacks();
    static void SetGlobalStacks(int32_t value);
    // A new listener hears the current count at once.
    static int AddGlobalStacksChanged(std::function<void(int32_t)> handler);
    static void RemoveGlobalStacksChanged(int id);
    static void ResetGlobalStack();
};

class BloodLustEffect : public StackEffect {
  public:
    float attackSpeedModifier = 0.05f;  // per stack
    float damageModifier = 0.01f;       // per stack
    BloodLustEffect(float attackSpeed, float damage, int32_t max, float seconds)
        : StackEffect(nullptr, max, StatusEffectType::BloodLust, seconds),
          attackSpeedModifier(attackSpeed),
          damageModifier(damage) {}
    float DamageModifier() const { return damageModifier * static_cast<float>(stacks); }
    float AttackSpeedModifier() const { return attackSpeedModifier * static_cast<float>(stacks); }
};

}  // namespace dusk::battle
