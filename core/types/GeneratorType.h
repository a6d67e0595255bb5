/*
 * Numbers the minion types from 0 to 24 and lists their names for the record layer under a name of
 * its own, separate from the C++ namespace.
 */
#pragma once
// The minion types, stored as these numbers. None and BattleNecromancer stand outside the run
// of real minions.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class GeneratorType : int32_t {
    Zombie = 0,
    Skeleton = 1,
    GraveWolf = 2,
    Ghost = 3,
    Ghoul = 4,
    FlyingSkull = 5,
    SkeletonWarrior = 6,
    Frankenzombie = 7,
    Wraith = 8,
    EliteSkeleton = 9,
    Gargantuan = 10,
    Drinker = 11,
    // None is 12, not 0, so a zero-initialised GeneratorType is Zombie; a loop over 0 to 24 meets
    // 12 and 13 between Drinker and Fanatic.
    None = 12,
    BattleNecromancer = 13,
    Fanatic = 14,
    BloodGolem = 15,
    Thrall = 16,
    Wisp = 17,
    Bat = 18,
    WitchDoctor = 19,
    ScarletSword = 20,
    Possessor = 21,
    Pyrogheist = 22,
    SoulCatcher = 23,
    Zapstein = 24,
};
DUSK_ENUM(GeneratorType, "Quillmoss.Viri.GeneratorType", Zombie, Skeleton, GraveWolf, Ghost, Ghoul,
          FlyingSkull, SkeletonWarrior, Frankenzombie, Wraith, EliteSkeleton, Gargantuan, Drinker,
          None, BattleNecromancer, Fanatic, BloodGolem, Thrall, Wisp, Bat, WitchDoctor,
          ScarletSword, Possessor, Pyrogheist, SoulCatcher, Zapstein)

}  // namespace dusk
