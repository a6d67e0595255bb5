#include "battle/flow/AutoBattleControllerBase.h"

#include "battle/second_generation/CombatContextProvider.h"

namespace dusk::battle {

IBattleContext* AutoBattleControllerBase::Context() {
    if (!_context) _context = combat_v2::CombatContextProvider::Context();
    return _context;
}

}  // namespace dusk::battle
