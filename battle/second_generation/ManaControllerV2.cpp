/*
 * Decides at creation whether the battle has summon cards. Without a context or minions it removes
 * the mana bar and itself; otherwise it sets up the grid, and on start it subscribes and selects
 * the first card.
 */
#include "battle/second_generation/ManaControllerV2.h"

#include "battle/flow/IBattleContext.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaController.h"
#include "battle/second_generation/AutoBattleControllerV2.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk::combat_v2 {

battle::AutoBattleControllerBase* ManaControllerV2::AutoBattle() const {
    return AutoBattleControllerV2::Instance();
}

battle::ManaControllerBase* ManaControllerV2::EitherInstance() {
    if (battle::ManaController* first = battle::ManaController::Instance()) return first;
    return Instance();
}

int ManaControllerV2::SummonsPerSpend(const battle::IManaSpenderView& card) const {
    return card.GeneratorType() == GeneratorType::Bat ? kBatsPerSpend : 1;
}

void ManaControllerV2::OnCreate() {
    instance_ = this;
    // Read during creation, so the context provider must have published its context before this
    // runs; that provider has execution order -100.
    battle::IBattleContext* context = CombatContextProvider::Context();
    if (!context || context->Minions().empty()) {
        // Makes OnStart return early should it still run after Destroy, so a controller being
        // removed neither subscribes nor selects a card.
        removed_ = true;
        if (engine::SceneObject* bar = manaUI.get()) engine::Engine::Destroy(*bar);
        engine::Engine::Destroy(object());
        return;
    }
    SetupGrid();
}

void ManaControllerV2::OnStart() {
    if (removed_) return;
    Subscribe();
    if (!manaSpenders.empty()) Select(manaSpenders.front());
}

}  // namespace dusk::combat_v2
