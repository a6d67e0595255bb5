#pragma once
// Runs the real minion-speed boost at a chosen bonus (0 ends it) without its offer cycle.
#include <memory>

#include "economy/BoosterMinionSpeedController.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"

namespace dusk::test {

inline void SetSpeedBoost(double amount) {
    BoosterMinionSpeedController* c = BoosterMinionSpeedController::Instance();
    if (!c) {
        c = &engine::Scenes::Active()
                 ->CreateObject("SpeedBoost")
                 .AddComponent<BoosterMinionSpeedController>();
        c->SetEnabled(false);  // no start: the config below stays, the time stands
    }
    if (!c->config) c->config = std::make_unique<MinionSpeedConfig>();
    c->config->Amount = amount;
    c->boostTime = amount > 0 ? 600 : 0;
}

}  // namespace dusk::test
