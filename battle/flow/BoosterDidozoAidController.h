#pragma once
// The Didozo-aid boost: spawns the battle's Didozo minion Amount times at once.
#include <string>

#include "battle/second_generation/MinionSpawnerBase.h"
#include "economy/PeriodicBooster.h"
#include "economy/PeriodicBoosterConfig.h"

namespace dusk {

class BoosterDidozoAidController
    : public PeriodicBooster<BoosterDidozoAidController, DidozoAidConfig> {
  public:
    engine::Ref<combat_v2::MinionSpawnerBase> minionsSpawner;  // none: the aid only signals

    int32_t Amount() const { return config ? config->Amount : 0; }
    std::string JSON_KEY() const override { return "didozoAid"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::MinionSpawn; }

    void OnCreate() override {
        PeriodicBooster::OnCreate();
        minionsSpawner = engine::Engine::FindObjectOfType<combat_v2::MinionSpawnerBase>(true);
    }
    void Activate(double duration) override {
        PeriodicBooster::Activate(duration);
        if (auto* spawner = minionsSpawner.get()) spawner->DidozoHoarde(Amount());
    }
};

}  // namespace dusk
