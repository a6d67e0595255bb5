#pragma once
// The controller of a second-generation minion.
#include "battle/second_generation/units/UnitController.h"

namespace dusk::combat_v2::units {

class MinionController : public UnitController {};

}  // namespace dusk::combat_v2::units
