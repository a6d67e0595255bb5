#pragma once
// The stacking burn, and the count of burn stacks on every unit alive.
#include <cstdint>
#include <functional>

#include "abilities/effects/DotEffect.h"

namespace dusk::battle {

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

}  // namespace dusk::battle
