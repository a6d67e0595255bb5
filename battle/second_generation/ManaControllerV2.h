#pragma once
// The second generation's summon cards (see ManaControllerBase): without a team it takes the
// mana bar and itself away; one spend on a bat summons three.
#include "battle/flow/ManaControllerBase.h"
#include "engine/Ref.h"

namespace dusk::combat_v2 {

class ManaControllerV2 : public battle::ManaControllerBase {
  public:
    static constexpr int kBatsPerSpend = 3;

    engine::Ref<engine::SceneObject> manaUI;  // the card bar

    // The last created controller; reads as null once that one is destroyed.
    static ManaControllerV2* Instance() { return instance_.get(); }
    // The scene's summon cards for the parts that serve both generations: the first
    // generation's controller when there is one, else this one's.
    static battle::ManaControllerBase* EitherInstance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

  protected:
    battle::ManaControllerBase& Published() override { return Instance() ? *Instance() : *this; }
    battle::AutoBattleControllerBase* AutoBattle() const override;
    int SummonsPerSpend(const battle::IManaSpenderView& card) const override;

  private:
    static inline engine::Ref<ManaControllerV2> instance_;
    bool removed_ = false;
};

}  // namespace dusk::combat_v2
