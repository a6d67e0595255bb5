#pragma once
// An ultimate that channels a looping "Channeling" animation on a full charge, one hit routine
// per loop, until the concrete ability calls StopChannel. The auto attack rests meanwhile.
#include <cstdint>
#include <string>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/framework/AbilitySound.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "engine/Routine.h"

namespace dusk::battle {

template <class T>
class ChannelUltAbilityComponent : public AbilityComponent<T> {
  public:
    static inline const int ChannelingBool = engine::Animator::StringToHash("isChanneling");

    float abilityEffectTiming = 0;
    std::string audioSourceTemplate;
    std::string loopAudioClip;           // sounds while the channel runs
    std::string triggerAudioClip;        // played when the concrete ability asks
    uint64_t triggerAudioClipDelay = 0;  // samples at 44,100 a second
    engine::Ref<engine::AudioSource> _loopAudioSource, _triggerAudioSource;

    int32_t MaxEnergy() const { return BattleSettingsConfiguration::InUse().MaxEnergy; }
    bool Channeling() const { return channeling_; }

    void OnEnergyChanged(int32_t energy) {
        AbilitySystem* s = this->System();
        if (energy < MaxEnergy() || !this->CanCast() || !s->TrySpendEnergy(MaxEnergy())) return;
        Use();
    }
    void Use() { this->StartRoutine(AbilityRoutine()); }

    virtual void StartChanneling() {
        channeling_ = true;
        if (AbilitySystem* s = this->System()) s->Channeling(true);
        if (engine::Animator* a = this->Animator()) a->SetBool(ChannelingBool, true);
    }
    virtual void StopChannel() {
        channeling_ = false;
        if (AbilitySystem* s = this->System()) s->Channeling(false);
        if (engine::Animator* a = this->Animator()) a->SetBool(ChannelingBool, false);
        StopSounds();
    }
    void PlayLoopSound() {
        PlayHeldAbilitySound(_loopAudioSource, audioSourceTemplate, loopAudioClip,
                             this->transform());
    }
    void PlayTriggerSound() {
        PlayHeldAbilitySound(
            _triggerAudioSource, audioSourceTemplate, triggerAudioClip, this->transform(),
            static_cast<float>(static_cast<double>(triggerAudioClipDelay) / kSamplesPerSecond));
    }
    // The start hook stays attached: only the sounds go.
    void OnDisable() override {
        AbilityComponent<T>::OnDisable();
        StopSounds();
    }
    void OnDestroy() override {
        if (listening_)
            if (AbilitySystem* s = this->System())
                s->EnergyChanged.Remove(this, &ChannelUltAbilityComponent::OnEnergyChanged);
    }

  protected:
    void OnInitialized() override {
        AbilityComponent<T>::OnInitialized();
        channeling_ = false;
        AbilitySystem* s = this->System();
        if (!s) return;
        listening_ = true;
        s->EnergyChanged.Add(this, &ChannelUltAbilityComponent::OnEnergyChanged);
        OnEnergyChanged(s->Energy());
    }
    // One loop of the channel animation: its length, the time into this loop (0..1) and the
    // state's speed multiplier.
    virtual engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                                    float animationSpeed) = 0;

    virtual engine::Routine<> AbilityRoutine() {
        StartChanneling();
        engine::Animator* a = this->Animator();
        if (!a) co_return;  // nothing to channel on
        const engine::Ref<engine::Animator> animator = a;
        auto inChannel = [animator] {
            return !animator || animator->GetCurrentStateInfo().IsName("Channeling");
        };
        if (!inChannel()) co_await engine::Until(inChannel);
        PlayLoopSound();
        float k = 0;
        while (channeling_ && animator) {
            const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo();
            co_await OnHit(info.length, info.normalizedTime - k, info.speedMultiplier);
            k += 1;
            // Until the loop begins its next cycle; a stopped channel does not wait for it.
            auto looping = [this, animator, k] {
                return channeling_ && animator &&
                       animator->GetCurrentStateInfo().normalizedTime < k;
            };
            if (looping()) co_await engine::While(looping);
        }
    }

  private:
    static constexpr double kSamplesPerSecond = 44100;
    void StopSounds() {
        StopHeldAbilitySound(_loopAudioSource);
        StopHeldAbilitySound(_triggerAudioSource);
    }

    bool channeling_ = false;
    bool listening_ = false;
};

}  // namespace dusk::battle
