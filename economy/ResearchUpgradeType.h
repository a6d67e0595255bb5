/*
 * Gives each research a fixed number and a name that ResearchModifier::Upgrade can turn into text;
 * a new member has to be added to the DUSK_ENUM list as well as to the enum.
 */
#pragma once
// The researches by number; the member name is what analytics receives.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class ResearchUpgradeType : int32_t {
    SummoningStone = 0,
    HandOfDidozo = 1,
    SixthBookOfDidozo = 2,
    LifeIsCheap = 3,
    TheDeadKnowNoRest = 4,
    ImbuedDeath = 5,
    Reliquary = 6,
    CursedUndeath = 7,
    BloodRage = 8,
    WalkSpeed = 9,
    SummonTime = 10,
    EternalFlame = 11,
};
DUSK_ENUM(ResearchUpgradeType, "Quillmoss.Viri.ResearchUpgradeType", SummoningStone, HandOfDidozo,
          SixthBookOfDidozo, LifeIsCheap, TheDeadKnowNoRest, ImbuedDeath, Reliquary, CursedUndeath,
          BloodRage, WalkSpeed, SummonTime, EternalFlame)

}  // namespace dusk
