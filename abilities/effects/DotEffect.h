#pragma once
// A stacking effect that deals damage on a tick, from the damage of the units that applied it.
#include <cstdint>
#include <vector>

#include "abilities/effects/StackEffect.h"
#include "core/types/StatusEffectType.h"
#include "core/units/TakeDamageInfo.h"

namespace dusk::battle {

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

}  // namespace dusk::battle
