#pragma once
// The mana-regeneration boost: offers ManaRegenModifier while it runs.
#include <string>

#include "economy/IdleManager.h"
#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"

namespace dusk {

class BoosterManaRegenController
    : public PeriodicBoostWithDuration<BoosterManaRegenController, ManaRegenConfig> {
  public:
    // The regeneration bonus while a boost runs, 0 otherwise or without a controller.
    static double ManaRegenModifier() { return AmountWhileActive(); }
    double Modifier() const { return config ? config->Amount : 0; }

    std::string JSON_KEY() const override { return "manaRegen"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::ManaRegen; }

  protected:
    engine::Routine<> Started() override {
        while (!IdleManager::IsReady()) co_await engine::NextFrame();
    }
};

}  // namespace dusk
