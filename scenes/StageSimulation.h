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
    // Needs the game's prefabs and scenes registered; seeds the shared random generator. Unless
    // `withScreen`, nothing is drawn: the canvases are off and the camera is not the main one
    // (nobody looks, and the battle does not depend on them: the hash is the same either way).
    static StageSimulationResult Run(const battle::StageScenario& scenario, uint64_t seed,
                                     double dt, double limit, bool withScreen = false);
    // The campaign's stage of that index in the current kingdom, populated first when needed,
    // played with the team the scenario brings. Throws std::out_of_range for a stage the
    // kingdom does not have, std::runtime_error when the kingdom cannot be populated.
    static StageSimulationResult RunStage(int stageIndex, const battle::StageScenario& team,
                                          uint64_t seed, double dt, double limit,
                                          bool withScreen = false);
    // Builds the current kingdom's stages now when they are missing; the same errors.
    static void PopulateCampaign(int stageIndex);

  private:
    static StageSimulationResult Play(const battle::StageScenario& team, uint64_t seed, double dt,
                                      double limit, bool withScreen);
};

}  // namespace dusk
