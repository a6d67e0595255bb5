#pragma once
// The first generation's summon cards (see ManaControllerBase); without a team the card bar is
// hidden.
#include "battle/flow/ManaControllerBase.h"
#include "engine/Ref.h"

namespace dusk::battle {

class ManaController : public ManaControllerBase {
  public:
    engine::Ref<engine::SceneObject> verticalLayout;

    static ManaController* Instance() { return instance_.get(); }

    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

  protected:
    ManaControllerBase& Published() override { return Instance() ? *Instance() : *this; }
    AutoBattleControllerBase* AutoBattle() const override;

  private:
    static inline engine::Ref<ManaController> instance_;
};

}  // namespace dusk::battle
