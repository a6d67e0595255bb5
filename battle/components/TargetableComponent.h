#pragma once
// A unit's health and its one entry for damage, flat damage, heals, forced kills, death and
// respawn. The intake runs its defences in a fixed order: invulnerable, parry, dodge,
// intercept, block, defence, soul link, clamp, lifesteal.
#include <functional>
#include <utility>
#include <vector>

#include "abilities/framework/IUnitHold.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IHealthDataProvider.h"
#include "core/units/ITargetable.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Rigidbody;
}

namespace dusk::battle {

class EffectBase;
class StatusEffectsComponent;

class TargetableComponent : public ControlledBehaviour<IHealthDataProvider>,
                            public ITargetable,
                            public IUnitHold {
  public:
    // The unit a part belongs to: the nearest object from the part up that holds the unit's
    // health, else the part itself. Never the container the unit was spawned under.
    static engine::SceneObject& UnitRoot(engine::SceneObject& part);

    engine::Ref<StatusEffectsComponent> StatusEffects;
    engine::Ref<engine::Rigidbody> rigidbody2D;
    engine::Ref<engine::Collider> _collider;
    double health = 100;
    LookUpType selfType = LookUpType::Enemies;
    engine::Ref<EffectBase> deathEffect;
    engine::Ref<EffectBase> spawnEffect;
    engine::Ref<engine::SceneObject> healEffect;
    double maxHealth = 100;

    engine::Event<ITargetable*, const TakeDamageInfo&> OnTakeDamageEvent;
    // Every unit's damage taken (dodged hits with 0), for whoever watches a whole battle.
    static inline engine::StaticEvent<TargetableComponent*, const TakeDamageInfo&> AnyTookDamage;
    // The attacker of every parried hit; counter attacks and other listeners share it.
    engine::Event<ITargetable*> OnParry;
    engine::Event<TargetableComponent*> OnDeath;

    bool IsDying() const { return isDying_; }
    bool IsSpawning() const { return isSpawning_; }
    int Protecters() const { return static_cast<int>(interceptors_.size()); }

    // --- ITargetable ---
    engine::Vec3 Position() override;
    bool Targetable() const override { return targetable_; }
    void SetTargetable(bool value) override;
    int Layer() const override;
    double Health() const override { return health; }
    double MaxHealth() const override;
    bool IsValid() const override { return targetable_ && IsValidForDamage(); }
    bool IsValidForDamage() const override;
    double TakeDamage(TakeDamageInfo& info) override;
    void Heal(ITargetable* origin, double amount, bool isCritical, HealingType type) override;
    double TakeFlatDamage(TakeDamageInfo& info) override;
    void ForceKill() override;
    engine::Event<ITargetable*, const TakeDamageInfo&>& OnTakeDamage() override {
        return OnTakeDamageEvent;
    }
    engine::Collider* Collider() const override { return _collider.get(); }
    bool IsDestructible() const override { return false; }
    void AddForce(engine::Vec2 force) override;
    bool HasBleed() const override;
    bool SoulLinked() const override;
    float Size() const override;
    int BleedStacks() const override;
    int BurnStacks() const override;
    void AddInterceptor(ITargetable* interceptor, double chance) override;
    void RemoveInterceptor(ITargetable* interceptor) override;
    void Intercept(TakeDamageInfo& damageInfo) override;
    void UpdateStatEffect(std::shared_ptr<StatEffect> effect) override;
    void UpdateEffect(std::shared_ptr<StatusEffect> effect) override;
    void SizeChange(float abilitySizeModifier, float duration) override;
    engine::Object& TargetObject() override { return *this; }

    // --- IUnitHold: the rule the unit's controller holds its attack by ---
    bool Held() const override;

    // Back to life with a share of the base maximum and a while of invulnerability.
    void Respawn(float healthPercentage, float invulnerableDuration);
    // Registers a death interrupter; the first that answers true cancels a death.
    void InteruptDeath(std::function<bool()> interrupter);

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

  protected:
    void Initialize() override;
    void Subscribe() override;
    void UnSubscribe() override;

  private:
    void OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat);
    // Clamp, record, event, death: the end every damage and heal shares.
    double Apply(TakeDamageInfo& info);
    void RaiseTakeDamage(const TakeDamageInfo& info);
    engine::Routine<> Die();
    engine::Routine<> SpawnRoutine();
    engine::Routine<> SizeRoutine(float modifier, float duration);
    bool Free() const;

    bool targetable_ = true;
    bool isDying_ = false;
    bool isSpawning_ = true;
    bool isNecromancer_ = false;
    bool registered_ = false;
    uint64_t registeredId_ = 0;
    engine::Vec3 _cachedPosition{};
    std::vector<std::pair<TargetRef, double>> interceptors_;
    std::vector<std::function<bool()>> interruptOnDeath_;
    static inline bool _quitting = false;
};

DUSK_COMPONENT(TargetableComponent, (),
               (StatusEffects, rigidbody2D, _collider, health, selfType, deathEffect, spawnEffect,
                healEffect, maxHealth))

}  // namespace dusk::battle
