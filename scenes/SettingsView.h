#pragma once
// The settings screen: music, sound effects, kids mode, personalised ads and the two floating
// combat texts on or off, the legal and social links, restoring purchases, deleting the
// account, and the build and cloud lines. It opens and closes as a popup.
#include <string>

#include "platform/Values.h"

#include "core/config/BuildConfig.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class Label_i2L;

class SettingsView : public Popup {
  public:
    static constexpr const char* OFF = "Off";
    static constexpr const char* ON = "On";
    static constexpr const char* BUTTON = "Button";
    static engine::ProcessValue<engine::Ref<SettingsView>> Instance;

    std::string TermsURL, PrivacyURL, DiscordURL, InstagramURL, FacebookURL;
    std::string ButtonOn, ButtonOff;  // sprite names
    engine::Ref<Label_i2L> AppInfoLabel, CloudInfoLabel;
    engine::Ref<engine::SceneObject> ShopRestore, DebugSettings;
    engine::Ref<engine::ui::Image> MusicImage, SoundEffects, KidsModeImage, NoPersonalizedAdsImage,
        FloatingDamageImage, FloatingStatusEffect;
    engine::Ref<Label_i2L> MusicLabel, SoundEffectsLabel, KidsModeLabel, NoPersonalizedAdsLabel,
        FloatingDamageLabel, FloatingStatusEffectLabel;

    void PressedMusic();
    void PressedSoundEffects();
    void PressedKidsMode();
    void PressedNoPersonalizedAds();
    void PressedFloatingDamage();
    void PressedFloatingStatusEffect();
    void PressedTOS();
    void PressedPP();
    void PressedDiscord();
    void PressedInstagram();
    void PressedFacebook();
    // The restore entry's press; the shop's restore flow takes it over.
    void PressedRestore();
    // Asks first; the accept button stays blocked for 10 seconds.
    void DeleteAccount();

    void UpdateAudioButtons();
    void UpdatePrivacyButtons();
    void UpdateFloatingCombatButtons();
    // The build line and the cloud line ("user not loaded" before a login).
    void FillInfo();
    // A moment in the player's local time and the language's date form; blank for none
    // (the minimum date, as the cloud save reads before any copy exists).
    static std::string ShownTime(platform::DateTime utc);
    // The build's time: the asset's "yyyyMMddHHmmss" stamp, else when the program was made.
    static platform::DateTime BuildTime(const std::string& stamp);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { FillInfo(); }

  private:
    void Show(const engine::Ref<engine::ui::Image>& image, const engine::Ref<Label_i2L>& label,
              bool on) const;
    static void Open(const std::string& url, const char* soMe);
};

}  // namespace dusk
