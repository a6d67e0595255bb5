#pragma once
// The tomb battle's inputs, kept across the scene load: the team, the one wave of the tomb,
// the faction fighting and the tomb itself, and the tombs' scenery.
#include <string_view>

#include "battle/flow/BattleContext.h"
#include "battle/flow/ITombsCombatContext.h"
#include "campaign/tombs/TombDefinition.h"

namespace dusk {

class TombBattleContextAsset : public battle::BattleContext, public ITombsCombatContext {
  public:
    battle::BattleEnvironment BattleEnvironment() const override { return _battleEnvironment; }
    void SetEnvironment(battle::BattleEnvironment environment) { _battleEnvironment = environment; }
    RaceType Faction() const override { return faction; }
    void Faction(RaceType value) { faction = value; }
    const dusk::Tomb& Tomb() const override { return tomb; }
    void Tomb(dusk::Tomb value) { tomb = std::move(value); }

  private:
    battle::BattleEnvironment _battleEnvironment = battle::BattleEnvironment::Unknown;
    RaceType faction = RaceType::Zombie;
    dusk::Tomb tomb;
};

}  // namespace dusk
