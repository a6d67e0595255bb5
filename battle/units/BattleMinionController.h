#pragma once
// The controller of the player's summoned minions: it keeps the live minion count and raises
// the game-wide minion-killed event.
#include "abilities/framework/IUnitController.h"
#include "battle/units/AbilityUnitController.h"
#include "inventory/BattleMinion.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BattleMinionController : public AbilityUnitController<BattleMinion>, public IUnitController {
  public:
    LookUpType Side() const override { return LookUpType::Minions; }
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void StartUnit() override;
    void OnDeath() override;
    // The minion kind's own death: the game-wide event, then the unit controller's.
    void MinionDeath();

  private:
    // A live unit counts under its record's type: from the moment it has both a record and
    // an active object, whichever comes last (a spawned unit is enabled before its Setup).
    void Count();
    void Uncount();
    GeneratorType countedType_ = GeneratorType::None;
    bool counted_ = false;
};

DUSK_COMPONENT(BattleMinionController, (), ())

}  // namespace dusk::battle
