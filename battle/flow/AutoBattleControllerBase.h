#pragma once
// What both generations' auto battle share: the battle's context and the state-change event.
#include "battle/flow/IAutoBattleController.h"
#include "economy/IAutoBattleState.h"
#include "engine/Behaviour.h"

namespace dusk::battle {

class IBattleContext;

class AutoBattleControllerBase : public engine::Behaviour,
                                 public IAutoBattleController,
                                 public IAutoBattleState {
  public:
    // One switch, as the summon cards and the battle boosts see it.
    bool IsActive() const override = 0;
    engine::Event<>& AutoBattleStateChanged() override { return autoBattleStateChanged_; }
    // The scene's context, taken from the context provider on first read.
    IBattleContext* Context();

  protected:
    void OnAutoBattleStateChanged() { autoBattleStateChanged_.Raise(); }
    IBattleContext* _context = nullptr;

  private:
    engine::Event<> autoBattleStateChanged_;
};

}  // namespace dusk::battle
