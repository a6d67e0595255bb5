#pragma once
// The drop-rate boost: runs for its duration and offers Modifier.
#include <string>

#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"

namespace dusk {

class BoosterDropRateController
    : public PeriodicBoostWithDuration<BoosterDropRateController, DropRateConfig> {
  public:
    double Modifier() const { return config ? config->Amount : 0; }
    std::string JSON_KEY() const override { return "combatDropDropRate"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::DropRate; }
};

}  // namespace dusk
