#pragma once
// The one place every unit and component of a battle reads the current context from.
#include "engine/Behaviour.h"

namespace dusk::battle {
class IBattleContext;
}

namespace dusk::combat_v2 {

class CombatContextProvider : public engine::Behaviour {
  public:
    // The context of the running battle; null outside one.
    static battle::IBattleContext* Context();
    static void SetContext(battle::IBattleContext* context);
};

}  // namespace dusk::combat_v2
