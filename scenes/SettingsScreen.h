#pragma once
// The settings screen and the language list, opened by the gear at the campaign page's top
// right.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class SettingsScreen {
  public:
    // The maker's pages the settings link to.
    static constexpr const char* kTermsURL = "https://quillmoss.com/duskbinder/terms";
    static constexpr const char* kPrivacyURL = "https://quillmoss.com/duskbinder/privacy";
    static constexpr const char* kDiscordURL = "https://discord.gg/quillmoss";
    static constexpr const char* kInstagramURL = "https://www.instagram.com/quillmoss";
    static constexpr const char* kFacebookURL = "https://www.facebook.com/quillmoss";

    // Both popups under `popups`, the gear on `campaignPage`.
    static void Build(engine::SceneObject& popups, engine::SceneObject& campaignPage);
};

}  // namespace dusk
