#pragma once
// The necromancer: a single scene instance reachable through a static reference, whose death
// waits for the respawn decision.
#include <functional>

#include "battle/units/BattleMinionController.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
class SpriteRenderer;
}  // namespace dusk::engine

namespace dusk::battle {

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
DUSK_COMPONENT(BattleNecromancerController, (), (boostAnimator, healthSprite))

}  // namespace dusk::battle
