#pragma once
// The base of both generations' minion spawners, which the Didozo-aid boost finds in the scene.
#include "battle/units/IMinionSpawner.h"
#include "engine/Behaviour.h"

namespace dusk::combat_v2 {

class MinionSpawnerBase : public engine::Behaviour, public battle::IMinionSpawner {};

}  // namespace dusk::combat_v2
