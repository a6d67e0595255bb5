/*
 * Restores the saved auto-battle switch on creation, then on start either hooks the button to the
 * toggle or removes button and controller when the context is missing or has no minions.
 */
#include "battle/second_generation/AutoBattleControllerV2.h"

#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"

namespace dusk::combat_v2 {

battle::ManaControllerBase* AutoBattleControllerV2::Mana() const { return manaController.get(); }

void AutoBattleControllerV2::OnCreate() {
    instance_ = this;
    if (!button) button = object().GetComponent<engine::ui::Button>();
    // Only a stored 1 switches it on; with nothing stored the default 0 leaves it off.
    SetActive(platform::Preferences::GetInt(kPreferenceKey, 0) == 1);
}

void AutoBattleControllerV2::OnStart() {
    battle::IBattleContext* c = Context();
    if (c && !c->Minions().empty()) {
        if (engine::ui::Button* b = button.get())
            b->onClick.Add(this, &AutoBattleControllerV2::ToggleAutoBattle);
        return;
    }
    // The button can be one on another object, so destroying this object alone could leave it
    // behind.
    if (engine::ui::Button* b = button.get()) engine::Engine::Destroy(b->object());
    engine::Engine::Destroy(object());
}

}  // namespace dusk::combat_v2
