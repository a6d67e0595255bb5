/*
 * Ties the shared auto battle to the first generation's mana controller and to a toggle button.
 * OnCreate publishes the instance before OnStart restores the saved switch, because SetActive
 * shows the published controller's indicator.
 */
#include "battle/flow/AutoBattleController.h"

#include "battle/flow/ManaController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"

namespace dusk::battle {

ManaControllerBase* AutoBattleController::Mana() const { return manaController.get(); }

void AutoBattleController::OnCreate() {
    instance_ = this;
    if (!_button) _button = object().GetComponent<engine::ui::Button>();
}

void AutoBattleController::OnStart() {
    if (engine::ui::Button* b = _button.get())
        b->onClick.Add(this, &AutoBattleController::ToggleAutoBattle);
    SetActive(platform::Preferences::GetInt(kPreferenceKey, 0) == 1);
}

}  // namespace dusk::battle
