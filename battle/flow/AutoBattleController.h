#pragma once
// The first generation's auto battle (see AutoBattleControllerBase), driving the first
// generation's summon cards.
#include "battle/flow/AutoBattleControllerBase.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk::battle {

class ManaController;

class AutoBattleController : public AutoBattleControllerBase {
  public:
    engine::Ref<ManaController> manaController;
    engine::Ref<engine::ui::Button> _button;  // its own button when not set

    static AutoBattleController* Instance() { return instance_.get(); }

    void OnCreate() override;
    void OnStart() override;

  protected:
    AutoBattleControllerBase* Published() override { return Instance(); }
    ManaControllerBase* Mana() const override;

  private:
    static inline engine::Ref<AutoBattleController> instance_;
};

}  // namespace dusk::battle
