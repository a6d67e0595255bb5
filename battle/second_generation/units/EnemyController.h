#pragma once
// The controller of a second-generation enemy.
#include "battle/second_generation/units/UnitController.h"

namespace dusk::combat_v2::units {

class EnemyController : public UnitController {};

}  // namespace dusk::combat_v2::units
