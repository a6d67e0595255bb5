#pragma once
// ITriggerAbilityComponent, TriggerAbilityComponent<T>: an ability cast on a cooldown scaled by
// attack speed, with an animation whose effect moment is timed (or, with keepFiring, driven by
// the unit's animation events).
#include <algorithm>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/framework/AbilitySound.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace dusk::battle {

class ITriggerAbilityComponent {
  public:
    virtual ~ITriggerAbilityComponent() = default;
};

template <class TAbility>
class TriggerAbilityComponent : public AbilityComponent<TAbility>, public ITriggerAbilityComponent {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("attackSpeed");

    float abilityEffectTiming = 0;    // seconds from the cast's start to its effect, at speed 1
    float animationDuration = 0;      // the cast animation's length at speed 1
    std::string audioClip;            // the cast sound; none plays without it
    std::string audioSourceTemplate;  // the prefab that plays it
    bool keepFiring = false;          // effects come from the unit's animation events

    float AttackSpeed() {
        StatusEffectsComponent* s = this->StatusEffects();
        return s ? s->StatModifier(StatType::AttackSpeed) : 1.0f;
    }
    // A slower-than-normal attack speed never slows the animation.
    float AnimationSpeed() {
        const float as = AttackSpeed();
        return this->Ability().animationSpeedModifier * (as > 1 ? as : 1.0f);
    }
    float AbilityEffectTiming() { return abilityEffectTiming / AnimationSpeed(); }
    float AbilityDuration() { return animationDuration / AnimationSpeed(); }
    // The animation at its speed plus the record's cooldown scaled by (2 - attack speed).
    float Cooldown() {
        const float c = this->Ability().cooldown;
        const float as = AttackSpeed();
        return animationDuration / AnimationSpeed() + c - (c * as - c);
    }
    float CurrentCooldown() const { return _cooldown; }
    void PlaySound() { PlayAbilitySound(audioSourceTemplate, audioClip, this->transform()); }

    // Not feared or stunned, the countdown has run out, and no attack animation plays. The
    // countdown is asked first: it is one field, and it runs on most frames of a unit's life.
    bool CanCast() override {
        if (_cooldown > 0 || !AbilityComponent<TAbility>::CanCast()) return false;
        engine::Animator* a = this->Animator();
        return !(a && a->GetCurrentStateInfo().IsTag("Attack"));
    }
    void Use() {
        _cooldown = Cooldown();
        this->StartRoutine(AbilityRoutine());
    }
    using AbilityComponent<TAbility>::TriggerBySlot;
    using AbilityComponent<TAbility>::AnimatorStateName;
    void TriggerBySlot() { AbilityComponent<TAbility>::TriggerBySlot(this->Ability().trigger); }
    std::string AnimatorStateName() const {
        return AbilityComponent<TAbility>::AnimatorStateName(this->Ability().trigger);
    }

    void OnStart() override { _cooldown = Cooldown(); }
    // A held unit's countdown stands still, as a plain attack's does.
    void OnTick() override {
        if (this->Held()) return;
        if (CanCast()) Use();
        _cooldown -= engine::Time::delta();
    }
    void OnDestroy() override {
        if (listening_)
            if (AbilitySystem* s = this->System())
                s->AnimationEventReceived.Remove(this,
                                                 &TriggerAbilityComponent::AnimationEventReceived);
    }

  protected:
    void OnInitialized() override {
        AbilityComponent<TAbility>::OnInitialized();
        if (keepFiring && !listening_)
            if (AbilitySystem* s = this->System()) {
                listening_ = true;
                s->AnimationEventReceived.Add(this,
                                              &TriggerAbilityComponent::AnimationEventReceived);
            }
    }
    virtual void PreEffect() {}
    virtual engine::Routine<> AbilityRoutine() {
        const bool firing = keepFiring;
        if (engine::Animator* a = this->Animator())
            a->SetFloat(AnimationSpeedFloat, AnimationSpeed());
        TriggerBySlot();
        if (firing) co_return;
        PreEffect();
        const float timing = AbilityEffectTiming();
        co_await engine::Seconds(timing);
        if (this->Held()) co_return;  // paused or died while the cast ran
        _cooldown = Cooldown() - timing;
        PlaySound();
        AbilityEffect();
    }
    virtual void AbilityEffect() = 0;
    // Every animation event of the unit fires one effect and re-bases the countdown.
    void AnimationEventReceived(const AbilityAnimationEvent& /*e*/) {
        if (this->Held()) return;
        _cooldown = Cooldown() - abilityEffectTiming / AnimationSpeed();
        PlaySound();
        AbilityEffect();
    }

    float _cooldown = 0;

  private:
    bool listening_ = false;
};

}  // namespace dusk::battle
