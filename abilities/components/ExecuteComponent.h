#pragma once
// Stand-in for the execute ability until the abilities are built: only the units any execute
// has chosen, a set shared by every execute component that each battle scene starts empty.
#include <vector>

#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"

namespace dusk::battle {

class ExecuteComponent : public engine::Behaviour {
  public:
    // Every unit chosen since the battle scene began; a unit is chosen at most once.
    static std::vector<TargetRef>& ExecutedTargets();
};

}  // namespace dusk::battle
