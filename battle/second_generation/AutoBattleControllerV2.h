#pragma once
// The second generation's auto battle (see AutoBattleControllerBase), driving the second
// generation's summon cards; without a team it takes its button and itself away.
#include "battle/flow/AutoBattleControllerBase.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk::combat_v2 {

class ManaControllerV2;

class AutoBattleControllerV2 : public battle::AutoBattleControllerBase {
  public:
    engine::Ref<ManaControllerV2> manaController;
    engine::Ref<engine::ui::Button> button;  // the one on this object when not set

    // The last created controller; reads as null once that one is destroyed.
    static AutoBattleControllerV2* Instance() { return instance_.get(); }

    void OnCreate() override;
    void OnStart() override;

  protected:
    battle::AutoBattleControllerBase* Published() override { return Instance(); }
    battle::ManaControllerBase* Mana() const override;

  private:
    static inline engine::Ref<AutoBattleControllerV2> instance_;
};

}  // namespace dusk::combat_v2
