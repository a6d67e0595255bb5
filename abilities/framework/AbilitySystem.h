#pragma once
// A unit's ability hub: it holds the unit's energy and critical values, relays its auto
// attack's energy and target, deals the ability hits, searches areas and forwards the unit's
// animation events to the ability components. Minions carry it, enemies the subclass.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/framework/AbilityInterfaces.h"
#include "core/types/StatType.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IUnit.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class StatusEffectsComponent;

class AbilitySystem : public ControlledBehaviour<enemies::IUnit> {
  public:
    engine::Ref<engine::SceneObject> AutoAttackRef;  // the child carrying the auto attack
    engine::Ref<engine::Animator> _animator;
    engine::Ref<StatusEffectsComponent> _statusEffects;
    engine::Ref<engine::Rigidbody> _rigidbody;
    // A position to face instead of the target; zero means none.
    engine::Vec2 LookAtPosition{};
    std::vector<IAbilityComponent*> abilities;  // gathered by ValidateTemplate

    engine::Event<int32_t> EnergyChanged;
    engine::Event<> OnKill;
    engine::Event<const AbilityAnimationEvent&> AnimationEventReceived;

    ITargetable* SelfTarget() const { return _self.get(); }
    StatusEffectsComponent* StatusEffects() const { return _statusEffects.get(); }
    engine::Rigidbody* Body2D() const { return _rigidbody.get(); }
    engine::Animator* Animator() const { return _animator.get(); }
    const enemies::IUnit* Minion() const { return _data.get(); }
    DamageData Damage() const;
    double DamageWithoutCrit() const;
    double ApplyCrit() const;
    int32_t MaxEnergy() const;
    int32_t EnergyPerHit() const;
    int32_t Energy() const { return _energy; }
    bool InRange() const;
    float Range() const;
    bool IsChanneling() const { return isChanneling_; }
    void SetChanneling(bool value) { isChanneling_ = value; }
    ITargetProvider* TargetProvider() const { return providerAnchor_ ? _targetProvider : nullptr; }
    IEnergyGenerator* Generator() const { return generatorAnchor_ ? _generator : nullptr; }
    double CritChance() const { return _critChance; }
    double CritDamage() const { return _critDamage; }

    // Spends a full charge: at `amount` or more the energy becomes 0 (the rest is lost).
    bool TrySpendEnergy(int32_t amount);
    // The point to face: the override (not clamped), else the auto attack's valid target.
    bool TryLookAt(engine::Vec2& position, bool& clamped) const;
    // Switches the auto attack off while channelling and on again after.
    void Channeling(bool active);
    TakeDamageInfo DamageInfo(double abilityDmgPercentage) const;
    // One hit of `abilityDmgPercentage` of the unit's damage; OnKill when it finishes a unit.
    void DealDamage(ITargetable* target, double abilityDmgPercentage);
    // The valid opposing units overlapping the area, in the order the physics reports them.
    virtual std::vector<ITargetable*> AOETargets(const engine::Collider& area,
                                                 uint32_t layerMask) const;
    static std::vector<ITargetable*> AOETargetsStatic(const engine::Collider& area,
                                                      uint32_t layerMask, bool enemyLookup,
                                                      bool minionLookup);
    virtual bool TargetIsBehind(ITargetable* t) const;
    // The unit's root: the nearest ancestor (or `parent` itself) with the side's controller.
    virtual engine::SceneObject* Root(engine::SceneObject* parent) const;
    void AnimationEventHandler(const AbilityAnimationEvent& animationEvent);
    // Fills the missing references from the unit and gathers the ability components; run when
    // a template is built from its data.
    void ValidateTemplate();
    // Looks the slot up by path when empty, then switches it on exactly when it holds an
    // ability component.
    void ValidateAbilitySlot(engine::Ref<engine::SceneObject>& abilityObj,
                             const std::string& slotName);

    void OnCreate() override;

  protected:
    void Initialize() override;
    void Subscribe() override;
    void UnSubscribe() override;

    // The nearest of `parent` and its ancestors that holds a controller of `side`.
    static engine::SceneObject* RootOf(engine::SceneObject* parent, LookUpType side);
    void OnEnergyGenerated(IEnergyGenerator* sender, int32_t energy);
    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& info);
    void UpdateStats(StatusEffectsComponent* sender, StatType stat);

  private:
    int32_t _energy = 0;
    IEnergyGenerator* _generator = nullptr;
    ITargetProvider* _targetProvider = nullptr;
    engine::Ref<engine::Object> generatorAnchor_;
    engine::Ref<engine::Object> providerAnchor_;
    double _critChance = 0;
    double _critDamage = 0;
    bool isChanneling_ = false;
    bool subscribed_ = false;
    TargetRef subscribedSelf_;
    engine::Ref<StatusEffectsComponent> subscribedEffects_;
};

DUSK_COMPONENT(AbilitySystem, (), (AutoAttackRef))

}  // namespace dusk::battle
