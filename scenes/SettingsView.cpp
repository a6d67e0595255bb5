/*
 * Runs the settings popup: it shows stored settings as on/off buttons, flips them when pressed,
 * opens links and asks before an account is deleted. SettingsManager holds the state; each press
 * writes there first and then redraws from it, so the buttons keep no copy of their own. OnEnable
 * redraws the toggles whenever the popup is shown, while OnCreate records the instance that
 * ShowAgain reopens. FillInfo writes the build and cloud details, using BuildTime and ShownTime to
 * turn stamps into local text.
 */
#include "scenes/SettingsView.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include <sys/stat.h>

#include "core/settings/ISettingsScreen.h"
#include "core/settings/SettingsManager.h"
#include "core/text/Label_i2L.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "online/AdsManager.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabCloudSave.h"
#include "online/PlayFabCloudScripts.h"
#include "online/PlayFabManager.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Links.h"
#include "platform/localization/Localization.h"
#include "platform/text/DateFormat.h"
#include "shop/RestoreManager.h"
#include "ui/DebugManager.h"
#include "ui/GUIManager.h"
#include "ui/LoadingController.h"
#include "ui/Question.h"

namespace dusk {

// Empty until a view has been created; with several, the one created last is kept.
engine::ProcessValue<engine::Ref<SettingsView>> SettingsView::Instance;

// The image and label are tested separately, so a row that lacks one of them still updates the
// other.
void SettingsView::Show(const engine::Ref<engine::ui::Image>& image,
                        const engine::Ref<Label_i2L>& label, bool on) const {
    if (image) image->SetSprite(on ? ButtonOn : ButtonOff);
    if (label) label->SetLabel(BUTTON, on ? ON : OFF, true);
}

void SettingsView::UpdateAudioButtons() {
    // The settings are stored as "disabled" flags, so they are negated to get the on state.
    Show(MusicImage, MusicLabel, !SettingsManager::MusicDisabled());
    // Without a settings manager the sound row shows as on.
    Show(SoundEffects, SoundEffectsLabel,
         !(SettingsManager::Instance() && SettingsManager::AudioDisabled()));
}

void SettingsView::UpdatePrivacyButtons() {
    // Not negated, unlike the rows around it: kids mode is on exactly when ads are disabled.
    Show(KidsModeImage, KidsModeLabel, SettingsManager::AdsDisabled());
    Show(NoPersonalizedAdsImage, NoPersonalizedAdsLabel, !SettingsManager::NoPersonalizedAds());
}

void SettingsView::UpdateFloatingCombatButtons() {
    Show(FloatingDamageImage, FloatingDamageLabel, !SettingsManager::FloatingDamageDisabled());
    Show(FloatingStatusEffect, FloatingStatusEffectLabel,
         !SettingsManager::FloatingStatusEffectDisabled());
}

void SettingsView::PressedMusic() {
    // Flips the stored flag, then redraws from storage, so the button shows what was really kept.
    SettingsManager::SetMusicDisabled(!SettingsManager::MusicDisabled());
    UpdateAudioButtons();
}

void SettingsView::PressedSoundEffects() {
    SettingsManager::SetAudioDisabled(!SettingsManager::AudioDisabled());
    UpdateAudioButtons();
}

void SettingsView::PressedKidsMode() {
    SettingsManager::SetAdsDisabled(!SettingsManager::AdsDisabled());
    UpdatePrivacyButtons();
    // Reads the flag after the flip. If ads were enabled, the press disables them, the row turns
    // on and the ads manager is told true.
    AdsManager::SetIsAgeRestrictedUser(SettingsManager::AdsDisabled());
}

void SettingsView::PressedNoPersonalizedAds() {
    SettingsManager::SetNoPersonalizedAds(!SettingsManager::NoPersonalizedAds());
    UpdatePrivacyButtons();
    // Consent is the opposite of the stored flag: a press that sets NoPersonalizedAds to true
    // turns the row off and passes false here.
    AdsManager::SetHasUserConsent(!SettingsManager::NoPersonalizedAds());
}

void SettingsView::PressedFloatingDamage() {
    SettingsManager::SetFloatingDamageDisabled(!SettingsManager::FloatingDamageDisabled());
    UpdateFloatingCombatButtons();
}

void SettingsView::PressedFloatingStatusEffect() {
    SettingsManager::SetFloatingStatusEffectDisabled(
        !SettingsManager::FloatingStatusEffectDisabled());
    UpdateFloatingCombatButtons();
}

// Hands the address to the settings manager before the platform opens it. `soMe` names the network
// for analytics; null, as for the terms and privacy pages, reports nothing.
void SettingsView::Open(const std::string& url, const char* soMe) {
    SettingsManager::OpenLink(url);
    platform::Links::OpenURL(url);
    if (soMe) idle_analytics::AnalyticsManager::PressedSoMe(soMe);
}

void SettingsView::PressedTOS() { Open(TermsURL, nullptr); }
void SettingsView::PressedPP() { Open(PrivacyURL, nullptr); }
void SettingsView::PressedDiscord() { Open(DiscordURL, "Discord"); }
void SettingsView::PressedInstagram() { Open(InstagramURL, "Instagram"); }
void SettingsView::PressedFacebook() { Open(FacebookURL, "Facebook"); }

void SettingsView::PressedRestore() { RestoreManager::Activate(); }

// Only puts the question on screen; the deletion starts in the answer callback. Neither callback
// captures the view, so they still work if the popup has closed in the meantime.
void SettingsView::DeleteAccount() {
    Question q;
    q.titleKey = "DeleteAccount";
    q.titleSheet = "User";
    q.questionKey = "SettingsViewDeleteAccount";
    q.yesKey = "DeleteAccount";
    q.yesSheet = "User";
    q.noKey = "KeepAccount";
    q.noSheet = "User";
    q.answer = [](bool yes) {
        if (!yes) return;
        // The cloud script gets its side effects as hooks, which keeps loading display, bag
        // removal and the failure notice on this side.
        PlayFabCloudScripts::DeleteAccount(
            {.showBusy = [] { LoadingController::Activate(); },
             .hideBusy = [] { LoadingController::Deactivate(); },
             .deleteAllBags = [] { InventoryManager::DeleteAllBags(); },
             .failed =
                 [](const std::string&) {
                     // A second popup with one "Close" key and no answer callback, since there is
                     // nothing left to decide.
                     Question notice{.titleKey = "DeleteAccount",
                                     .questionKey = "DeleteAccountFailed",
                                     .yesKey = "Close",
                                     .titleSheet = "User"};
                     GUIManager::QuestionPopupStyling styling;
                     styling.YesButtonType = ConfirmationHelper::ButtonType::Blue;
                     GUIManager::ShowQuestion(notice, &styling);
                 }});
    };
    GUIManager::QuestionPopupStyling styling;
    // Holds back the accept button for ten seconds, so a hasty double tap can't confirm the
    // deletion.
    styling.blockAcceptForSeconds = 10;
    styling.YesButtonType = ConfirmationHelper::ButtonType::Red;
    styling.NoButtonType = ConfirmationHelper::ButtonType::Blue;
    styling.TitleGradient = ConfirmationHelper::GradientType::Yellow;
    GUIManager::ShowQuestion(q, &styling);
}

// Each label is optional and gets its values by name, to be placed in the translated pattern. The
// tab is passed as a value too, so a translation can use it for alignment.
void SettingsView::FillInfo() {
    const BuildConfig& config = BuildConfig::Get();
    if (AppInfoLabel)
        AppInfoLabel->SetDynamicLabel("Settings", "AppInfo",
                                      {{"appVersion", platform::AppInfo::Version()},
                                       {"buildVersion", config.buildVersion},
                                       {"time", ShownTime(BuildTime(config.buildTime))},
                                       {"tab", "\t"}},
                                      true);
    const play_fab::PlayFabAuthService* auth = play_fab::PlayFabManager::AuthService();
    // Both the service and its login result must be there before the id is read; otherwise a fixed
    // text takes its place.
    const std::string id =
        auth && auth->LoginResult ? auth->PlayFabId() : std::string("user not loaded");
    const std::string modified = ShownTime(play_fab::PlayFabCloudSave::LastModifiedUTC());
    if (CloudInfoLabel)
        CloudInfoLabel->SetDynamicLabel(
            "Settings", "CloudInfo", {{"playfabId", id}, {"lastModified", modified}, {"tab", "\t"}},
            true);
}

// Turns a UTC moment into text in the device's time zone. At two hours ahead of UTC, 12:00 becomes
// local fields reading 14:00, and counting those as if they were UTC gives ticks that format as
// 14:00.
std::string SettingsView::ShownTime(platform::DateTime utc) {
    // An unset time gives empty text instead of a date at the start of the calendar.
    if (utc.ticks <= 0) return {};
    // Moves from the tick origin to the Unix epoch; the integer division drops fractions of a
    // second.
    const std::time_t unix = static_cast<std::time_t>(
        (utc.ticks - platform::DateFormat::kUnixEpochTicks) / platform::DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&unix, &local)) return {};
    // Back to ticks, now of the local wall clock (timegm reads the fields without a zone).
    const int64_t wall = static_cast<int64_t>(timegm(&local));
    const platform::DateTime shown{
        platform::DateFormat::kUnixEpochTicks + wall * platform::DateTime::kTicksPerSecond,
        platform::DateTime::Kind::Local};
    // The date pattern is itself a translation, with a fixed one for languages that lack it.
    const std::string format = platform::Localization::GetTranslation("Settings/DateTimeFormat")
                                   .value_or("MM/dd/yyyy HH:mm");
    try {
        return platform::DateFormat::Format(shown, format);
    } catch (const std::exception&) {
        // A translation with a broken pattern still shows the moment.
        return platform::DateFormat::Format(shown, "g");
    }
}

platform::DateTime SettingsView::BuildTime(const std::string& stamp) {
    std::tm t{};
    // Expects four digits for the year and two each for month, day, hour, minute and second, 14 in
    // all, read as UTC; a stamp ending in 093000 means 09:30:00. Length and digits are checked
    // first because strptime accepts shorter fields and ignores trailing text.
    if (stamp.size() == 14 &&
        std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        strptime(stamp.c_str(), "%Y%m%d%H%M%S", &t)) {
        const int64_t unix = static_cast<int64_t>(timegm(&t));
        return {platform::DateFormat::kUnixEpochTicks + unix * platform::DateTime::kTicksPerSecond,
                platform::DateTime::Kind::Utc};
    }
    // With no usable stamp, the modification time of the running executable stands in for the
    // build time.
    struct stat made {};
    if (stat("/proc/self/exe", &made) != 0) return {};
    return {platform::DateFormat::kUnixEpochTicks +
                static_cast<int64_t>(made.st_mtime) * platform::DateTime::kTicksPerSecond,
            platform::DateTime::Kind::Utc};
}

void SettingsView::OnCreate() {
    Popup::OnCreate();
    *Instance = this;
}

// Redraws everything at each showing, so changes made elsewhere, or a new access level, appear
// without rebuilding the popup.
void SettingsView::OnEnable() {
    Popup::OnEnable();
    // Hidden at each enabling; the delete button occupies the same spot.
    if (ShopRestore) ShopRestore->SetActive(false);
    if (DebugSettings) DebugSettings->SetActive(DebugManager::HasAccess(AccessLevelType::Tester));
    UpdateAudioButtons();
    UpdatePrivacyButtons();
    UpdateFloatingCombatButtons();
    // Reported at each enabling, so a return to the screen counts as well as a tap on the gear.
    idle_analytics::AnalyticsManager::PressedSettings();
}

// --- the entry the restore of purchases shows the screen again by

namespace {
// Registered when the program starts; it reopens the screen made last, whoever pressed restore.
class SettingsScreen final : public ISettingsScreen {
  public:
    // The registered pointer stays valid because the single instance below has static storage.
    SettingsScreen() { Register(this); }

    void ShowAgain() override {
        // Does nothing if no view has been created or the last one is gone.
        if (SettingsView* settings = (*SettingsView::Instance).get())
            settings->object().SetActive(true);
    }
};

// Nothing uses this object by name; it exists for its constructor, which does the registering. Its
// class is separate from the SettingsScreen that builds the popups.
SettingsScreen settingsScreen;
}  // namespace

}  // namespace dusk
