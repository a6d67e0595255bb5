#pragma once
// The player's units: summoned minions and the necromancer, who stands in the scene from the
// start and whose death waits for the respawn decision.
#include <functional>

#include "battle/units/BattleUnitController.h"
#include "engine/Math.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk::battle {

class BattleMinionController : public AbilityUnitController<BattleMinion> {
  public:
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

class BattleNecromancerController : public BattleMinionController {
  public:
    using Callback = std::function<void(BattleNecromancerController*)>;
    static inline engine::StaticEvent<BattleNecromancerController*> NecromancerSpawned;
    static inline engine::StaticEvent<BattleNecromancerController*> NecromancerDied;
    static inline engine::StaticEvent<BattleNecromancerController*, double> NecromancerHit;

    TakeDamageInfo LastHit;
    bool hasLastHit = false;
    engine::Ref<engine::Animator> boostAnimator;
    engine::Ref<engine::SpriteRenderer> healthSprite;
    double maxHealth = 0;

    static BattleNecromancerController* Instance() { return instance_.get(); }
    engine::Vec2 Position() const;

    // Whether the periodic minion-speed boost runs now (its animation shows on the necromancer).
    static bool SpeedBoostActive();

    void Respawn(float healthPercentage, float invulnerableDuration);
    void DidntRespawn();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    void StartUnit() override;
    void OnDeath() override;

  private:
    void LogDamage(ITargetable* sender, const TakeDamageInfo& e);
    void UpdateHealthSprite();
    static inline engine::Ref<BattleNecromancerController> instance_;
};

DUSK_COMPONENT(BattleMinionController, (), ())
DUSK_COMPONENT(BattleNecromancerController, (), (boostAnimator, healthSprite))

}  // namespace dusk::battle
