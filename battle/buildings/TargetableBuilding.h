#pragma once
// A battlefield building that can be knocked down. It counts hits instead of damage: every hit
// takes one point, whatever its strength; flat damage takes its amount. It stands on the enemy
// side of the target lookup, where the ordinary searches skip it as destructible; units reach
// it through TargetDestructable. Its fall raises ON_BUILDING_DESTROYED.
#include "battle/components/TargetableComponent.h"
#include "engine/Math.h"
#include "engine/Reset.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::battle {

class TargetableBuilding : public TargetableComponent {
  public:
    platform::PrefabRef damagedEffect;  // may be absent
    float damagedSizeModifier = 1;
    engine::Vec3 DamagedShake{0.025f, 0.025f, 0};
    engine::Ref<engine::SceneObject> parent;  // kept with the layout data; nothing reads it
    double damagedEffectInterval = 1;         // game seconds
    double damagedEffectIsReady = 0;          // game time after which the effect may play again
    double lastHit = 0;                       // game time of the last damaged effect

    static engine::SceneObject* ParticlesContainer() { return particlesContainer->get(); }
    // Buildings listed in the target lookup now. The searches for buildings look only while
    // one stands: a physics query brings moved colliders up to date, which a battle without
    // buildings must not see happen.
    static int Standing() { return *standing; }

    bool IsDestructible() const override { return true; }
    engine::Vec3 Position() override;
    double TakeDamage(TakeDamageInfo& info) override;
    double TakeFlatDamage(TakeDamageInfo& info) override;
    void ForceKill() override;
    bool Fallen() const { return fallen_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

  private:
    void Fall();
    void Register(bool on);
    bool fallen_ = false;
    bool listed_ = false;
    uint64_t listedId_ = 0;
    engine::Vec3 cached_{};
    static inline engine::ProcessValue<engine::Ref<engine::SceneObject>> particlesContainer;
    static inline engine::ProcessValue<int> standing;
};

}  // namespace dusk::battle
