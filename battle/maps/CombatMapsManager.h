#pragma once
// The catalogue of battlefield map pieces per kingdom and environment, and the seasonal grass
// sprites (assets/Managers/CombatMapsManager.json). Both generations' map controllers and the
// grass background read it.
#include <string>
#include <string_view>
#include <vector>

#include "battle/maps/EnvironmentMaps.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/types/SeasonType.h"
#include "platform/Record.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::combat_v2 {

struct KingdomMapsWrapper {
    platform::PrefabRef startMapDirt;
    platform::PrefabRef startMapStone;
    std::vector<battle::EnvironmentMaps> environmentMaps;
};
DUSK_RECORD(KingdomMapsWrapper, "_Quillmoss.CombatV2.KingdomMapsWrapper", (),
            (startMapDirt, startMapStone, environmentMaps))

class CombatMapsManager : public ScriptableSingletonManager<CombatMapsManager> {
  public:
    std::string grassSummer = "Grass_Summer";
    std::string grassAuthumn = "Grass_Autumn";
    std::string grassSpring = "Grass_Spring";
    std::string grassWinter = "Grass_Winter";
    KingdomMapsWrapper kingdom1;
    KingdomMapsWrapper kingdom2;

    // Without the asset the grass names above still apply and every pool is empty.
    static std::string GrassSpriteFromSeasonType(SeasonType season);
    // The second kingdom's maps for index 1, the first kingdom's for every other index.
    static const KingdomMapsWrapper& Wrapper(int kingdom);
    static std::vector<platform::PrefabRef> CampaignMapPool(int kingdom,
                                                            battle::BattleEnvironment environment);
    static platform::PrefabRef StartMap(int kingdom, battle::BattleEnvironment environment);
    static platform::PrefabRef StartMapFromEnvironmentType(int kingdom,
                                                           const KingdomMapsWrapper& maps,
                                                           battle::BattleEnvironment environment);

    void Bind(std::string_view json) override;
};
DUSK_RECORD(CombatMapsManager, "_Quillmoss.CombatV2.CombatMapsManager", (),
            (grassSummer, grassAuthumn, grassSpring, grassWinter, kingdom1, kingdom2))

}  // namespace dusk::combat_v2
