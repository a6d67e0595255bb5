#pragma once
// The controller of the player's summoned minions: it keeps the live minion count and raises
// the game-wide minion-killed event.
#include "battle/units/AbilityUnitController.h"
#include "battle/units/BattleMinion.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BattleMinionController : public AbilityUnitController<BattleMinion> {
  public:
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnDeath() override;
    // The minion kind's own death: the game-wide event, then the unit controller's.
    void MinionDeath();

  private:
    GeneratorType countedType_ = GeneratorType::None;
};

DUSK_COMPONENT(BattleMinionController, (), ())

}  // namespace dusk::battle
