#pragma once
// A scenario's battle played headless in scene 2 under auto battle, the necromancer's respawn
// declined, until victory, defeat or a time limit; with a hash of what happened (spawns,
// deaths, wave starts, damage taken with frame, unit and rounded amount).
#include <cstdint>
#include <string>

namespace dusk::battle {
struct StageScenario;
}

namespace dusk {

struct StageSimulationResult {
    std::string outcome;  // "victory", "defeat" or "time limit"
    int wave = 0;
    double time = 0;  // simulated seconds
    uint64_t hash = 0;
    uint64_t frames = 0;
};

class StageSimulation {
  public:
    // Needs the game's prefabs and scenes registered; seeds the shared random generator.
    static StageSimulationResult Run(const battle::StageScenario& scenario, uint64_t seed,
                                     double dt, double limit);
};

}  // namespace dusk
