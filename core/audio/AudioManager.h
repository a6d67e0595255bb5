#pragma once
// Plays the game's music and its interface sounds, and silences or restores the sound effects
// through the mixer around a battle's result screen. The player's sound and music choices live
// in SettingsManager, which drives the same mixer parameters.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
struct AudioClip;
class AudioMixer;
class AudioSource;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

struct EventSender;
class ResearchModifier;

class AudioManager : public engine::Behaviour {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip MusicLoop;
    // Seasonal music: held, not played here.
    Clip MusicLoop_Halloween;
    Clip MusicLoop_Christmas;
    Clip AscensionSFX;
    Clip ButtonSFX;
    Clip DisablePopupSFX;
    Clip EnablePopupSFX;
    Clip EnableShopSFX;
    Clip MaxResearchSFX;
    Clip ResearchSFX;
    Clip ShopConfirmSFX;
    Clip ShopWelcomeSFX;
    Clip SummonTapSFX;
    Clip UnlockMinionSFX;
    Clip UpgradeMinionSFX;
    Clip WaveClearSFX;
    // Only its presence matters: the button sounds play on GeneralGUISource.
    engine::Ref<engine::AudioSource> ButtonGUISource;
    // Plays every interface sound; without it they are all skipped.
    engine::Ref<engine::AudioSource> GeneralGUISource;
    engine::Ref<engine::AudioSource> MusicSource;
    engine::AudioMixer* mixer = nullptr;

    // The manager created last (not cleared when it is destroyed).
    static AudioManager* Instance() { return instance->get(); }

    // The manager's object as the scenes place it: the three sources on children (interface
    // sounds on the "SFX" group, music on "Music"), every clip by its field's name, and the
    // engine's mixer.
    static void Build(engine::SceneObject& root);

    // One-shots on GeneralGUISource; they overlap whatever it plays.
    void PlayEnablePopupSFX();
    void PlayDisablePopupSFX();
    void PlayEnableShopSFX();
    void PlayShopConfirmSFX();
    void PlayResearchSFX();
    void PlayMaxResearchSFX();
    void PlayUpgradeMinionSFX();
    void PlayUnlockMinionSFX();
    void PlayWaveClearSFX();
    void PlayAscensionSFX();
    void PlayShopWelcomeSFX();
    // These two play only while ButtonGUISource is set.
    void PlayButtonSFX();
    void PlaySummonTapSFX();

    // "SFXVolume" to -80 dB, so battle sounds stop under the result screen.
    static void MuteSfx();
    // "SFXVolume" back to 0 dB, or -80 dB while the player keeps sound effects off.
    static void UnMuteSfx();

    void OnResearchPurchased(const EventSender& sender, ResearchModifier& m);
    void OnUpgradePurchased(const EventSender& sender);
    // Not connected to any event.
    void OnAscension(const EventSender& sender);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void PlayOnGeneral(const Clip& clip);
    static void SetSfx(float decibels);

    static inline engine::ProcessValue<engine::Ref<AudioManager>> instance;
};

}  // namespace dusk
