#pragma once
// A scene behaviour with nothing in it; no battle part uses it.
#include "engine/Behaviour.h"

namespace dusk::combat_v2 {

class ClosestTargetBurst : public engine::Behaviour {};

}  // namespace dusk::combat_v2
