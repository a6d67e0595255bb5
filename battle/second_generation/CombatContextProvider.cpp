#include "battle/second_generation/CombatContextProvider.h"

#include "engine/Reset.h"

namespace dusk::combat_v2 {

namespace {
battle::IBattleContext*& Current() {
    static battle::IBattleContext* context = nullptr;
    static const bool reset = engine::OnProcessReset([] { context = nullptr; });
    (void)reset;
    return context;
}
}  // namespace

battle::IBattleContext* CombatContextProvider::Context() { return Current(); }
void CombatContextProvider::SetContext(battle::IBattleContext* context) { Current() = context; }

}  // namespace dusk::combat_v2
