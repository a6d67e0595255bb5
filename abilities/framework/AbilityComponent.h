#pragma once
// The base of every ability component: it finds the unit's ability system above it, keeps the
// ability record of its asset (the very object remote values write into), caches the unit's
// parts once the unit has started and sets the animator's attack triggers.
#include <string>

#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/AbilityInterfaces.h"
#include "abilities/framework/AbilitySystem.h"
#include "abilities/framework/AbilityTrigger.h"
#include "abilities/framework/IUnitHold.h"
#include "abilities/records/AbilityReferenceData.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IHealthDataProvider.h"
#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

template <class TAbility>
class AbilityComponent : public engine::Behaviour, public IAbilityComponent {
  public:
    static inline const int AutoTrigger = engine::Animator::StringToHash("autoAttack");
    static inline const int SmallTrigger = engine::Animator::StringToHash("smallAttack");
    static inline const int CleaveTrigger = engine::Animator::StringToHash("cleaveAttack");
    static inline const int UltTrigger = engine::Animator::StringToHash("ultAttack");
    static inline const int DashTrigger = engine::Animator::StringToHash("startDash");
    static inline const int StopDashTrigger = engine::Animator::StringToHash("stopDash");

    // The asset, set on the template; the lists and the remote values share its record.
    engine::Ref<abilities::AbilityReferenceData<TAbility>> ability;

    // The record: the asset's, taken at creation; a default one when the template has none.
    TAbility& Ability() { return _cachedAbility ? *_cachedAbility : fallback_; }
    const TAbility& Ability() const { return _cachedAbility ? *_cachedAbility : fallback_; }

    AbilitySystem* System() {
        if (!_system) _system = FindSystem();
        return _system.get();
    }
    void SetSystem(AbilitySystem* system) { _system = system; }
    engine::Animator* Animator() {
        if (!_animator && System()) _animator = System()->Animator();
        return _animator.get();
    }
    StatusEffectsComponent* StatusEffects() {
        if (!_statusEffects && System()) _statusEffects = System()->StatusEffects();
        return _statusEffects.get();
    }
    engine::Rigidbody* Body2D() {
        if (!_rigidbody && System()) _rigidbody = System()->Body2D();
        return _rigidbody.get();
    }
    // The unit's own health component; throws std::bad_cast for another kind of targetable.
    ITargetable* SelfTarget() {
        if (!_selfTarget && System())
            if (ITargetable* self = System()->SelfTarget()) {
                static_cast<void>(dynamic_cast<ControlledBehaviour<IHealthDataProvider>&>(*self));
                _selfTarget = self;
            }
        return _selfTarget.get();
    }

    // Held as the unit's controller holds a plain attack: paused, spawning, dying or gone.
    bool Held() {
        AbilitySystem* s = System();
        ITargetable* self = s ? s->SelfTarget() : nullptr;
        if (!self) return true;
        // Asked by every ability every frame: the cross-cast is made once per unit.
        if (!(holdOf_ == self)) {
            holdOf_ = self;
            hold_ = dynamic_cast<const IUnitHold*>(self);
        }
        if (hold_) return hold_->Held();
        // Only a unit's health knows its battle; any other target is held only off the field.
        return !self->IsValid();
    }
    // Not held, neither feared nor stunned.
    virtual bool CanCast() {
        const StatusEffectsComponent* s = StatusEffects();
        return !Held() && !(s && s->AttackInhibit());
    }

    void ResetTriggers() {
        engine::Animator* a = Animator();
        if (!a) return;
        for (int id : {AutoTrigger, SmallTrigger, CleaveTrigger, UltTrigger}) a->ResetTrigger(id);
    }
    void TriggerBySlot(AbilityTrigger trigger) {
        if (trigger == AbilityTrigger::None) return;
        ResetTriggers();
        engine::Animator* a = Animator();
        if (!a) return;
        switch (trigger) {
            case AbilityTrigger::AutoAttack:
                a->SetTrigger(AutoTrigger);
                break;
            case AbilityTrigger::SmallAttack:
                a->SetTrigger(SmallTrigger);
                break;
            case AbilityTrigger::CleaveAttack:
                a->SetTrigger(CleaveTrigger);
                break;
            case AbilityTrigger::UltAttack:
                a->SetTrigger(UltTrigger);
                break;
            case AbilityTrigger::Dash:
                a->SetTrigger(DashTrigger);
                break;
            case AbilityTrigger::StopDash:
                a->SetTrigger(StopDashTrigger);
                break;
            default:
                break;
        }
    }
    static std::string AnimatorStateName(AbilityTrigger trigger) {
        switch (trigger) {
            case AbilityTrigger::AutoAttack:
                return "AutoAttack";
            case AbilityTrigger::SmallAttack:
                return "SmallAttack";
            case AbilityTrigger::CleaveAttack:
                return "CleaveAttack";
            case AbilityTrigger::UltAttack:
                return "UltAttack";
            default:
                return "";
        }
    }

    // Looks the system up again when it is missing; run when a template is built from data.
    virtual void ValidateTemplate() {
        if (!_system) _system = FindSystem();
    }

    // A template built from data runs its checks here (there is no editor to run them).
    void OnCreate() override {
        if (ability) _cachedAbility = &ability->record;
        ValidateTemplate();
    }
    // Initialises at once when the unit has started, else when it starts.
    void OnEnable() override {
        AbilitySystem* s = System();
        if (!s) return;
        if (s->Initialized()) {
            RunInitialized();
        } else if (!waiting_) {
            waiting_ = true;
            s->OnInitialized.Add(this, &AbilityComponent::RunInitialized);
        }
    }
    void OnDisable() override {
        if (!waiting_) return;
        waiting_ = false;
        if (AbilitySystem* s = _system.get())
            s->OnInitialized.Remove(this, &AbilityComponent::RunInitialized);
    }

  protected:
    // Caches the unit's parts. Runs once in the component's life, however often it is
    // re-enabled, so the handlers concrete components attach here are never doubled.
    virtual void OnInitialized() {
        AbilitySystem* s = System();
        if (!s) return;
        _statusEffects = s->StatusEffects();
        _rigidbody = s->Body2D();
        _animator = s->Animator();
        _selfTarget = nullptr;
        SelfTarget();
    }
    bool Initialized() const { return initializedOnce_; }

  private:
    void RunInitialized() {
        if (waiting_) {
            waiting_ = false;
            if (AbilitySystem* s = _system.get())
                s->OnInitialized.Remove(this, &AbilityComponent::RunInitialized);
        }
        if (initializedOnce_) return;
        initializedOnce_ = true;
        OnInitialized();
    }
    AbilitySystem* FindSystem() const {
        for (engine::SceneObject* o = &object(); o; o = o->parent())
            if (AbilitySystem* s = o->GetComponent<AbilitySystem>()) return s;
        return nullptr;
    }

    engine::Ref<AbilitySystem> _system;
    TargetRef _selfTarget;
    TargetRef holdOf_;  // the target hold_ was cast from
    const IUnitHold* hold_ = nullptr;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<StatusEffectsComponent> _statusEffects;
    engine::Ref<engine::Rigidbody> _rigidbody;
    TAbility* _cachedAbility = nullptr;
    TAbility fallback_{};
    bool waiting_ = false;
    bool initializedOnce_ = false;
};

}  // namespace dusk::battle
