#pragma once
// Scene 2, the campaign battle: the battlefield, the necromancer, the spawners, the waves with
// their bar and banner, the summon cards, the touch area, the auto-battle switch and the end
// panels; and the console command that starts a battle from a scenario file or a campaign
// stage.
#include <string>
#include <vector>

namespace dusk::engine {
class Scene;
}

namespace dusk {

class CampaignBattleScene {
  public:
    static constexpr const char* kCardPrefab = "battle/ui/SummonCard";
    static constexpr const char* kRewardLinePrefab = "battle/ui/RewardLine";
    static constexpr const char* kWaveMarkerPrefab = "battle/ui/WaveMarker";
    static constexpr const char* kBlueLootPrefab = "battle/loot/Blue";
    static constexpr const char* kGoldLootPrefab = "battle/loot/Gold";

    static void Register();
    static void Build(engine::Scene& scene);
    // "battle <scenario>": the scenario's waves with the player's team, in scene 2; the answer
    // names the battle or the error.
    static std::string StartCommand(const std::vector<std::string>& args);
    // "battle stage <index>": the current kingdom's built stage through the battle manager.
    static std::string StartStage(const std::vector<std::string>& args);
};

}  // namespace dusk
