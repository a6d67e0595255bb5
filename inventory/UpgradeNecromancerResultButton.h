#pragma once
// The necromancer upgrade's result card marker: it does nothing of its own.
#include "engine/Behaviour.h"

namespace dusk {

class UpgradeNecromancerResultButton : public engine::Behaviour {};

}  // namespace dusk
