#pragma once
// Stand-in for the battle maps until they are built: the ground's grass sprite per season.
#include <string>

#include "core/types/SeasonType.h"

namespace dusk {

class CombatMapsManager {
  public:
    CombatMapsManager() = delete;
    static std::string GrassSpriteFromSeasonType(SeasonType season);
};

}  // namespace dusk
