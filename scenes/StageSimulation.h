#pragma once
// A battle played headless in scene 2 under auto battle, the necromancer's respawn declined,
// until victory, defeat or a time limit; with a hash of what happened. A campaign stage is
// entered as the game enters it (the battle manager's EnterCampaign), so the game's own battle
// with those settings ends the same way, at the same time, with the same hash.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Notes a battle into a hash while it lives: the spawns of both sides, every hit any unit takes
// (the necromancer's too) with its attacker and exact amount, deaths and wave starts, each with
// its frame counted from the build of the battle scene.
class BattleRecorder {
  public:
    BattleRecorder();
    ~BattleRecorder();
    BattleRecorder(const BattleRecorder&) = delete;
    BattleRecorder& operator=(const BattleRecorder&) = delete;

    // The battle scene is being built: frames count from here.
    void Begin();
    // After every frame: notes a new wave, and tells whether the battle is over.
    void AfterFrame();
    bool Won() const;
    bool Lost() const { return lost_; }
    StageSimulationResult Result(double time) const;
    // Frames of `dt` until the battle is over or `limit` seconds have passed; the result.
    StageSimulationResult Follow(double dt, double limit);
    // The lines noted, kept only when asked for (to find where two battles part).
    std::vector<std::string> lines;
    bool keepLines = false;

  private:
    void Note(const std::string& line);
    uint64_t Frame() const;
    uint64_t hash_ = 1469598103934665603ull;  // FNV-1a over the lines
    uint64_t start_ = 0;
    bool begun_ = false;
    bool lost_ = false;
    int wave_ = 0;
    std::vector<std::function<void()>> detach_;
};

class StageSimulation {
  public:
    // Needs the game's prefabs and scenes registered. Unless `withScreen`, the canvases are
    // off (nobody looks, and the battle does not depend on them: the hash is the same either
    // way). The main camera stays: the units' depth follows it, and their reach counts depth.
    static StageSimulationResult Run(const battle::StageScenario& scenario, uint64_t seed,
                                     double dt, double limit, bool withScreen = false);
    // The campaign's stage of that index in the current kingdom, populated first when needed,
    // entered through the battle manager as the game enters it; a team the game does not
    // bring is the scenario's. Throws std::out_of_range for a stage the kingdom does not
    // have, std::runtime_error when the kingdom cannot be populated.
    static StageSimulationResult RunStage(int stageIndex, const battle::StageScenario& team,
                                          uint64_t seed, double dt, double limit,
                                          bool withScreen = false);
    // Builds the current kingdom's stages now when they are missing; the same errors.
    static void PopulateCampaign(int stageIndex);

    // Every build of the battle scene first seeds the shared generator with `seed`, then calls
    // `onBuild`: the battle then depends on the seed only, not on what ran before it. Undone
    // by the returned guard's destruction (the game's own builder again).
    struct SeededScene {
        ~SeededScene();
    };
    [[nodiscard]] static SeededScene SeedBattleScene(uint64_t seed, std::function<void()> onBuild);
    // Loads the battle scene where nothing else does: the game's scene transitioner loads it
    // after its start-up chain, and a process without that chain has none.
    static void LoadBattleSceneUnlessLoading();

  private:
    static StageSimulationResult Play(const std::function<void()>& enter, uint64_t seed, double dt,
                                      double limit, bool withScreen);
};

}  // namespace dusk
