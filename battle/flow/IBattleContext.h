/*
 * Joins a battle's minions, waves and minion provider in one abstract interface, so that a single
 * context pointer serves the cards, the waves and the defeat screen. Derived contexts inherit it
 * virtually, which keeps one shared base when several are combined.
 */
#pragma once
// The inputs of one battle (its minions, waves and environment) and the switches the whole
// battle shares.
#include <cstdint>

#include "battle/flow/IMinions.h"
#include "battle/flow/IWaves.h"
#include "battle/minions/IMinionProvider.h"
#include "engine/Event.h"
#include "platform/Record.h"

namespace dusk {
class BagObject;
}

namespace dusk::battle {

enum class BattleEnvironment : int32_t {
    Unknown = 0,
    Forest = 1,
    Village = 2,
    Barracks = 3,
    Fortress = 4,
    Town = 5,
    Castle = 6,
    Debug = 999,
};
// Repeats the enumerators by name, so a new environment has to be added both above and here.
DUSK_ENUM(BattleEnvironment, "Quillmoss.Battle.BattleEnvironment", Unknown, Forest, Village,
          Barracks, Fortress, Town, Castle, Debug)

class IBattleContext : public IMinions, public IWaves, public minions::IMinionProvider {
  public:
    // The method hides the enum's name inside the class, hence the qualified return type.
    virtual battle::BattleEnvironment BattleEnvironment() const = 0;
    virtual void ReloadMinions(const BagObject* teamBag, const BagObject* ownedBag,
                               const BagObject* necroBag) = 0;
    virtual void ReloadMinions() = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool value) = 0;
    virtual bool PausedWithAnimations() const = 0;
    virtual void SetPausedWithAnimations(bool value) = 0;
    virtual engine::Event<IBattleContext*>& OnCombatLost() = 0;
    virtual void CombatLost() = 0;
};

}  // namespace dusk::battle
