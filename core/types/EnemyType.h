#pragma once
// The enemy types, stored as these numbers. The first kingdom's enemies are numbered below 15,
// the second kingdom's from 15; HammerGuyBoss, HammerGuyFlamingBoss and Takon are the bosses.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class EnemyType : int32_t {
    Infantry = 0,
    Archer = 1,
    Mage = 2,
    EliteInfantryYellow = 3,
    EliteInfantryRed = 4,
    Crossbowman = 5,
    Spearman = 6,
    Shieldbearer = 7,
    Hound = 8,
    Knight = 9,
    Cleric = 10,
    Catapult = 11,
    Captain = 12,
    HammerGuyBoss = 13,
    HammerGuyFlamingBoss = 14,
    Bandit = 15,
    Ranger = 16,
    Pyromancer = 17,
    Berserker = 18,
    Templar = 19,
    Inquisitor = 20,
    Sentinel = 21,
    Warlock = 22,
    Takon = 23,
};
DUSK_ENUM(EnemyType, "Quillmoss.EnemyType", Infantry, Archer, Mage, EliteInfantryYellow,
          EliteInfantryRed, Crossbowman, Spearman, Shieldbearer, Hound, Knight, Cleric, Catapult,
          Captain, HammerGuyBoss, HammerGuyFlamingBoss, Bandit, Ranger, Pyromancer, Berserker,
          Templar, Inquisitor, Sentinel, Warlock, Takon)

}  // namespace dusk
