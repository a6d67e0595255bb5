#pragma once
// Scene 2, the campaign battle: the battlefield, the necromancer, the spawners, the waves with
// their bar and banner, the summon cards, the touch area, the auto-battle switch and the end
// panels; and the console command that starts a battle from a scenario file or a campaign
// stage.
#include <functional>
#include <string>
#include <vector>

namespace dusk::engine {
class ConfigAsset;
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {
class DefeatView;
class EnemySpawnController;
class WaveProgressView;
class WavePupupTextView;
}  // namespace dusk::battle

namespace dusk {

class CampaignBattleScene {
  public:
    static constexpr const char* kCardPrefab = "battle/ui/SummonCard";
    static constexpr const char* kCardPrefabV2 = "battle/ui/SummonCardV2";
    static constexpr const char* kRewardLinePrefab = "battle/ui/RewardLine";
    static constexpr const char* kWaveMarkerPrefab = "battle/ui/WaveMarker";
    static constexpr const char* kBlueLootPrefab = "battle/loot/Blue";
    static constexpr const char* kGoldLootPrefab = "battle/loot/Gold";

    // What a mode's battle scene wires its waves and end panels to.
    struct Battlefield {
        engine::SceneObject* canvas;
        engine::SceneObject* controllers;  // inactive until `finish` returns
        battle::EnemySpawnController* spawner;
        battle::WaveProgressView* progress;
        battle::WavePupupTextView* banner;
        // Summoning and auto battle of the second generation instead of the first.
        bool secondGenerationSummoning = false;
    };

    static void Register();
    // An end panel's window, hidden with its backdrop until shown.
    static engine::SceneObject& Panel(engine::SceneObject& canvas, const std::string& title,
                                      const std::string& body);
    // The defeat panel's bar of waves, walking necromancer, scores, killer and best team.
    static void AddDefeatParts(engine::SceneObject& window, battle::DefeatView& defeat);
    static void Build(engine::Scene& scene);
    // The battlefield, team, cards and wave bar with `context` published to the battle;
    // `finish` adds the mode's waves and panels before the scene wakes.
    static void BuildBattlefield(engine::Scene& scene, engine::ConfigAsset* context,
                                 const std::function<void(Battlefield&)>& finish);
    // "battle <scenario>": the scenario's waves with the player's team, in scene 2; the answer
    // names the battle or the error.
    static std::string StartCommand(const std::vector<std::string>& args);
    // "battle stage <index>": the current kingdom's built stage through the battle manager.
    static std::string StartStage(const std::vector<std::string>& args);
};

}  // namespace dusk
