#pragma once
// The inputs of one battle and the switches the whole battle shares.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/Minion.h"
#include "battle/flow/Wave.h"
#include "core/types/StageDifficulty.h"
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
DUSK_ENUM(BattleEnvironment, "Quillmoss.Battle.BattleEnvironment", Unknown, Forest, Village,
          Barracks, Fortress, Town, Castle, Debug)

class IMinions {
  public:
    virtual ~IMinions() = default;
    virtual const std::vector<dusk::Minion>& Minions() const = 0;
    virtual const std::optional<dusk::Minion>& Necromancer() const = 0;
    virtual const std::optional<dusk::Minion>& Didozo() const = 0;
};

class IWaves {
  public:
    virtual ~IWaves() = default;
    virtual const std::vector<Wave>& Waves() const = 0;
};

namespace minions {
class IMinionProvider {
  public:
    virtual ~IMinionProvider() = default;
    // The first team minion of that type, or null.
    virtual const dusk::Minion* Minion(GeneratorType type) const = 0;
};
}  // namespace minions

class IBattleContext : public IMinions, public IWaves, public minions::IMinionProvider {
  public:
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

class IBattleStage {
  public:
    virtual ~IBattleStage() = default;
    virtual int32_t KingdomIndex() const = 0;
    virtual int32_t StageIndex() const = 0;
    virtual StageDifficulty Difficulty() const = 0;
    virtual bool LastStage() const = 0;
};

}  // namespace dusk::battle
