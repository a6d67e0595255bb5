#pragma once
// The minion-speed boost of the endless battle: units move faster by Amount while it runs.
#include <string>

#include "economy/IdleManager.h"
#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"
#include "engine/fx/ParticleSystem.h"

namespace dusk {

class BoosterMinionSpeedController
    : public PeriodicBoostWithDuration<BoosterMinionSpeedController, MinionSpeedConfig> {
  public:
    engine::Ref<engine::ParticleSystem> MinionSpeedParticles;  // may be absent

    // The speed bonus while a boost runs, 0 otherwise or without a controller.
    static double SpeedModifier() { return AmountWhileActive(); }
    double Modifier() const { return config ? config->Amount : 0; }

    std::string JSON_KEY() const override { return "minionSpeed"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::MinionSpeed; }
    void Activate(double duration) override {
        PeriodicBoostWithDuration::Activate(duration);
        if (auto* p = MinionSpeedParticles.get()) p->Play();
    }

  protected:
    engine::Routine<> Started() override {
        while (!IdleManager::IsReady()) co_await engine::NextFrame();
    }
    void OnBoostEnded() override {
        PeriodicBoostWithDuration::OnBoostEnded();
        if (auto* p = MinionSpeedParticles.get()) p->Stop();
    }
};

}  // namespace dusk
