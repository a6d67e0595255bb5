/*
 * Builds the cards before it listens for input, then selects the first one; with no cards there is
 * nothing to select and the bar is hidden.
 */
#include "battle/flow/ManaController.h"

#include "battle/flow/AutoBattleController.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

AutoBattleControllerBase* ManaController::AutoBattle() const {
    return AutoBattleController::Instance();
}

void ManaController::OnStart() {
    SetupGrid();
    Subscribe();
    if (!manaSpenders.empty())
        Select(manaSpenders.front());
    else if (engine::SceneObject* bar = verticalLayout.get())
        bar->SetActive(false);
}

}  // namespace dusk::battle
