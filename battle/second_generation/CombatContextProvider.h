#pragma once
// The one place every unit and component of a battle reads the current context from. The
// scene's provider publishes its context asset when created, resets the battle-wide statics (the
// live minion counts, the executed units, the auto attacks' search phase: the one place they
// start over) and un-pauses the battle when it starts; the context stays published after the
// scene ends, until the next provider.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

namespace dusk::battle {
class IBattleContext;
}

namespace dusk::combat_v2 {

class CombatContextProvider : public engine::Behaviour {
  public:
    engine::Ref<engine::ConfigAsset> contextReferece;

    static battle::IBattleContext* Context();
    static void SetContext(battle::IBattleContext* context);

    int ExecutionOrder() const override { return -100; }
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace dusk::combat_v2
