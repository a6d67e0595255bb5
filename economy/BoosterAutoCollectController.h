/*
 * Adds a readiness test to the timed boost it derives from, combining the running state with a
 * remaining delay.
 */
#pragma once
// The loot auto-collect boost: runs for its duration and offers ReadyToCollect.
#include <string>

#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"

namespace dusk {

class BoosterAutoCollectController
    : public PeriodicBoostWithDuration<BoosterAutoCollectController, AutoCollectConfig> {
  public:
    double delayTime = 0;

    // False without a controller, while no boost runs, or while delayTime is above 0; exactly 0
    // counts as ready.
    static bool ReadyToCollect() {
        const BoosterAutoCollectController* c = Instance();
        return c && c->IsActive() && c->delayTime <= 0;
    }
    double Delay() const { return config ? config->Delay : 0; }
    std::string JSON_KEY() const override { return "combatDropAutoCollect"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::AutoCollect; }
};

}  // namespace dusk
