#pragma once
// The enemy types, stored as these numbers. Only the first few of the roster and the bosses the
// wave controller names are here; the waves bring the rest.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class EnemyType : int32_t {
    Infantry = 0,
    Archer = 1,
    Mage = 2,
    EliteInfantryYellow = 3,
    HammerGuyBoss = 13,
    HammerGuyFlamingBoss = 14,
    Takon = 23,
};
DUSK_ENUM(EnemyType, "Quillmoss.EnemyType", Infantry, Archer, Mage, EliteInfantryYellow,
          HammerGuyBoss, HammerGuyFlamingBoss, Takon)

}  // namespace dusk
