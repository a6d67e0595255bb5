#include "battle/CombatMapsManager.h"

namespace dusk {

std::string CombatMapsManager::GrassSpriteFromSeasonType(SeasonType season) {
    switch (season) {
        case SeasonType::Spring:
            return "Grass_Spring";
        case SeasonType::Summer:
            return "Grass_Summer";
        case SeasonType::Autumn:
            return "Grass_Autumn";
        case SeasonType::Winter1:
        case SeasonType::Winter2:
        case SeasonType::Winter3:
            return "Grass_Winter";
    }
    return "Grass_Summer";
}

}  // namespace dusk
