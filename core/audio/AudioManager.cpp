#include "core/audio/AudioManager.h"

#include "core/audio/IResearchProgress.h"
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace dusk {

namespace {

engine::AudioSource& AddSource(engine::SceneObject& root, const char* name, const char* group) {
    auto& source = root.CreateChild(name).AddComponent<engine::AudioSource>();
    source.outputGroup = group;
    return source;
}

}  // namespace

void AudioManager::Build(engine::SceneObject& root) {
    auto& m = root.AddComponent<AudioManager>();
    using engine::AudioClips;
    // Until real sounds exist each name gives the engine's placeholder tone.
    const std::pair<Clip AudioManager::*, const char*> clips[] = {
        {&AudioManager::MusicLoop, "MusicLoop"},
        {&AudioManager::MusicLoop_Halloween, "MusicLoop_Halloween"},
        {&AudioManager::MusicLoop_Christmas, "MusicLoop_Christmas"},
        {&AudioManager::AscensionSFX, "AscensionSFX"},
        {&AudioManager::ButtonSFX, "ButtonSFX"},
        {&AudioManager::DisablePopupSFX, "DisablePopupSFX"},
        {&AudioManager::EnablePopupSFX, "EnablePopupSFX"},
        {&AudioManager::EnableShopSFX, "EnableShopSFX"},
        {&AudioManager::MaxResearchSFX, "MaxResearchSFX"},
        {&AudioManager::ResearchSFX, "ResearchSFX"},
        {&AudioManager::ShopConfirmSFX, "ShopConfirmSFX"},
        {&AudioManager::ShopWelcomeSFX, "ShopWelcomeSFX"},
        {&AudioManager::SummonTapSFX, "SummonTapSFX"},
        {&AudioManager::UnlockMinionSFX, "UnlockMinionSFX"},
        {&AudioManager::UpgradeMinionSFX, "UpgradeMinionSFX"},
        {&AudioManager::WaveClearSFX, "WaveClearSFX"},
    };
    for (const auto& [field, name] : clips) m.*field = AudioClips::Get(name);
    m.ButtonGUISource = AddSource(root, "ButtonGUISource", "SFX");
    m.GeneralGUISource = AddSource(root, "GeneralGUISource", "SFX");
    m.MusicSource = AddSource(root, "MusicSource", "Music");
    m.mixer = &engine::AudioMixer::Main();
}

void AudioManager::OnCreate() {
    *instance = this;
    EventManager::RESEARCH_PURCHASED.Add(this, &AudioManager::OnResearchPurchased);
    EventManager::MINION_LEVEL_INCREASED.Add(this, &AudioManager::OnUpgradePurchased);
}

void AudioManager::OnDestroy() {
    EventManager::RESEARCH_PURCHASED.Remove(this, &AudioManager::OnResearchPurchased);
    EventManager::MINION_LEVEL_INCREASED.Remove(this, &AudioManager::OnUpgradePurchased);
}

void AudioManager::OnStart() {
    engine::AudioSource* music = MusicSource.get();
    if (!music) return;
    music->clip = MusicLoop;
    music->playOnAwake = true;
    music->loop = true;
    music->Play();
}

void AudioManager::PlayOnGeneral(const Clip& clip) {
    if (engine::AudioSource* source = GeneralGUISource.get()) source->PlayOneShot(clip);
}

void AudioManager::PlayEnablePopupSFX() { PlayOnGeneral(EnablePopupSFX); }
void AudioManager::PlayDisablePopupSFX() { PlayOnGeneral(DisablePopupSFX); }
void AudioManager::PlayEnableShopSFX() { PlayOnGeneral(EnableShopSFX); }
void AudioManager::PlayShopConfirmSFX() { PlayOnGeneral(ShopConfirmSFX); }
void AudioManager::PlayResearchSFX() { PlayOnGeneral(ResearchSFX); }
void AudioManager::PlayMaxResearchSFX() { PlayOnGeneral(MaxResearchSFX); }
void AudioManager::PlayUpgradeMinionSFX() { PlayOnGeneral(UpgradeMinionSFX); }
void AudioManager::PlayUnlockMinionSFX() { PlayOnGeneral(UnlockMinionSFX); }
void AudioManager::PlayWaveClearSFX() { PlayOnGeneral(WaveClearSFX); }
void AudioManager::PlayAscensionSFX() { PlayOnGeneral(AscensionSFX); }
void AudioManager::PlayShopWelcomeSFX() { PlayOnGeneral(ShopWelcomeSFX); }

void AudioManager::PlayButtonSFX() {
    if (ButtonGUISource) PlayOnGeneral(ButtonSFX);
}

void AudioManager::PlaySummonTapSFX() {
    if (ButtonGUISource) PlayOnGeneral(SummonTapSFX);
}

void AudioManager::SetSfx(float decibels) {
    AudioManager* m = Instance();
    if (m && m->mixer) m->mixer->SetFloat("SFXVolume", decibels);
}

void AudioManager::MuteSfx() { SetSfx(engine::AudioMixer::kSilentDb); }

void AudioManager::UnMuteSfx() {
    if (!Instance()) return;
    SetSfx(SettingsManager::AudioDisabled() ? engine::AudioMixer::kSilentDb : 0);
}

void AudioManager::OnResearchPurchased(const EventSender&, ResearchModifier& m) {
    // The research's own code registers the reader; without one, the ordinary sound.
    IResearchProgress* progress = IResearchProgress::Registered();
    if (progress && progress->AtMaxTier(m))
        PlayMaxResearchSFX();
    else
        PlayResearchSFX();
}

void AudioManager::OnUpgradePurchased(const EventSender&) { PlayUpgradeMinionSFX(); }

void AudioManager::OnAscension(const EventSender&) { PlayAscensionSFX(); }

}  // namespace dusk
