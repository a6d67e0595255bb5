#pragma once
// The fresh-recruits boost: its offer opens the wheel, which adds Percentage of a minion
// type's spawn capacity as recruits.
#include <string>

#include "battle/second_generation/ManaControllerV2.h"
#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"

namespace dusk {

class FreshRecruitsController
    : public PeriodicBooster<FreshRecruitsController, FreshRecruitsConfig> {
  public:
    float Percentage() const { return config ? config->Percentage : 0; }
    std::string JSON_KEY() const override { return "freshRecruits"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::FreshRecruits; }

    void OnTick() override {
        if (!off_) PeriodicBooster::OnTick();
    }

  protected:
    // A battle without summon cards has nothing for the wheel to add to.
    engine::Routine<> Started() override {
        co_await engine::NextFrame();  // the cards are laid out when the mana controller starts
        const battle::ManaControllerBase* mana = combat_v2::ManaControllerV2::EitherInstance();
        if (mana && mana->Spenders().empty()) off_ = true;
    }

  private:
    bool off_ = false;
};

}  // namespace dusk
