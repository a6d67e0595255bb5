// The settings screen from the campaign page's gear: the toggles, the language list (which the
// next run keeps), the delete-account question and the information lines. Writes settings.png
// and language_selection.png to $DUSK_SHOT_DIR (or the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/patch/PatchManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/Label_i2L.h"
#include "economy/IdleManager.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/PlayFabManager.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Links.h"
#include "platform/localization/Localization.h"
#include "scenes/SettingsView.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"
#include "ui/LanguageSelection.h"
#include "ui/LanguageSelectionButton.h"

namespace dusk::test {
namespace {

// The tests add child names to these scene paths, both to tap an object and to look it up, so
// renaming one on the way breaks the tap as well as the check.
constexpr const char* kGear = "HomeCanvas/Pages/Content/CampaignPage/Settings";
constexpr const char* kWindow = "HomeCanvas/HomePopups/SettingsView/Window";
constexpr const char* kLanguages = "HomeCanvas/HomePopups/LanguageSelection/Window";

// Each test starts the game itself, after SetUp has run, so the game finds an environment that
// asks for American English on whatever machine the tests run.
class SettingsScreenTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        // Only variables that were set are recorded, and their values are copied into strings at
        // once, because a later setenv or unsetenv may invalidate the pointer getenv returned.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* value = std::getenv(v)) saved.emplace_back(v, value);
        // Both of these outrank LANG in the usual locale lookup, so they have to go for LANG to
        // decide.
        for (const char* v : {"LC_ALL", "LC_MESSAGES"}) ::unsetenv(v);
        ::setenv("LANG", "en_US.UTF-8", 1);
    }
    void TearDown() override {
        // The base class is torn down while the test's environment still holds; the old one comes
        // back afterwards.
        GameRunTest::TearDown();
        ::unsetenv("LANG");
        // A LANG that was unset before the test stays unset, since only recorded variables return.
        // The other two were already removed in SetUp.
        for (const auto& [v, value] : saved) ::setenv(v.c_str(), value.c_str(), 1);
    }
    static SettingsView& View() { return Get<SettingsView>(kWindow); }
    static std::string Text(const std::string& path) { return Get<engine::ui::Label>(path).text; }
    // Counts log lines, not occurrences: a line holding the text twice adds one.
    static int CountLines(const std::string& text) {
        int n = 0;
        for (const std::string& l : LogTexts()) n += l.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(SettingsScreenTest, MusicOffAndFrenchStayForTheNextRun) {
    Start(true);
    Play(std::string("tap-object ") + kGear);
    ASSERT_TRUE(Object(kWindow).activeSelf());
    EXPECT_FALSE(Object(std::string(kWindow) + "/RestorePurchases").activeSelf());
    EXPECT_EQ(Text(std::string(kWindow) + "/Music/Toggle/State"), "On");
    Play(std::string("tap-object ") + kWindow + "/Music/Toggle");
    EXPECT_TRUE(SettingsManager::MusicDisabled());
    EXPECT_EQ(Text(std::string(kWindow) + "/Music/Toggle/State"), "Off");
    // The caption and the picture are checked separately, since a toggle could change one and
    // leave the other.
    EXPECT_EQ(View().MusicImage->sprite(), View().ButtonOff);
    SaveShot("settings.png");

    Play(std::string("tap-object ") + kWindow + "/Language");
    ASSERT_TRUE(Object(kLanguages).activeSelf());
    Play(std::string("tap-object ") + kLanguages + "/French");
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "French");
    SaveShot("language_selection.png");
    Play(std::string("tap-object ") + kLanguages + "/Close");
    EXPECT_FALSE(Object(kLanguages).activeSelf()) << "the list closes again";
    Play(std::string("tap-object ") + kWindow + "/Close");
    EXPECT_FALSE(Object(kWindow).activeSelf());

    // Gives the changed settings time to be written before Reset ends this run.
    RunFor(2);
    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_TRUE(SettingsManager::MusicDisabled());
    // LANG still asks for English and nothing chose a language in this run, so French can only
    // come from what the first run kept.
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "French");
    Play(std::string("tap-object ") + kGear);
    // One caption proves two things: the music setting is still off, and the label is written in
    // the kept language.
    EXPECT_EQ(Text(std::string(kWindow) + "/Music/Toggle/State"), "Désactivé");
    EXPECT_EQ(Text(std::string(kWindow) + "/Heading"), "Paramètres");
}

TEST_F(SettingsScreenTest, TheCurrentLanguageIsGreenAndFollowsAChange) {
    Start(true);
    // The newline separates two commands, and the delay lets the first tap open the settings
    // before the second looks for their language row.
    Play(std::string("tap-object ") + kGear + "\nafter 10 tap-object " + kWindow + "/Language");
    const auto& selection = Get<LanguageSelection>(kLanguages);
    // Looks the sprite up on each call, so every check sees the list as it stands after the latest
    // change.
    auto icon = [](const char* name) {
        return Get<engine::ui::Image>(std::string(kLanguages) + "/" + name).sprite();
    };
    // The language is set directly, and no frame runs before the checks, so the open list has to
    // recolour its entries within this call.
    platform::Localization::SetCurrentLanguage("German");
    EXPECT_EQ(icon("German"), selection.greenSprite);
    EXPECT_EQ(icon("English"), selection.blueSprite);
    EXPECT_EQ(icon("French"), selection.blueSprite);
    platform::Localization::SetCurrentLanguage("French");
    EXPECT_EQ(icon("German"), selection.blueSprite) << "at once, without reopening";
    EXPECT_EQ(icon("French"), selection.greenSprite);
}

// Both settings become true here, yet they show differently. AdsDisabled being true shows kids
// mode as On, while NoPersonalizedAds being true shows personalised ads as Off, because that row
// is worded the other way round.
TEST_F(SettingsScreenTest, KidsModeAndPersonalisedAdsReadOppositeWays) {
    Start(true);
    Play(std::string("tap-object ") + kGear);
    Play(std::string("tap-object ") + kWindow + "/KidsMode/Toggle");
    EXPECT_TRUE(SettingsManager::AdsDisabled());
    EXPECT_EQ(View().KidsModeImage->sprite(), View().ButtonOn) << "kids mode on shows On";
    // Exactly one line: none would mean the change never reached the ads side, two that it was
    // passed on twice.
    EXPECT_EQ(CountLines("AdsManager: age-restricted user true"), 1);
    Play(std::string("tap-object ") + kWindow + "/PersonalizedAds/Toggle");
    EXPECT_TRUE(SettingsManager::NoPersonalizedAds());
    EXPECT_EQ(View().NoPersonalizedAdsImage->sprite(), View().ButtonOff);
    EXPECT_EQ(CountLines("AdsManager: user consent false"), 1);
}

TEST_F(SettingsScreenTest, LinksOpenTheMakersPages) {
    Start(true);
    Play(std::string("tap-object ") + kGear);
    // Forgets earlier requests, because the check below compares the whole list: a missing, extra
    // or swapped link fails it.
    platform::Links::ClearRequests();
    Play(std::string("tap-object ") + kWindow + "/Discord\nafter 5 tap-object " + kWindow +
         "/Terms");
    EXPECT_EQ(platform::Links::Requests(),
              (std::vector<std::string>{View().DiscordURL, View().TermsURL}));
}

TEST_F(SettingsScreenTest, DeletingTheAccountAsksFirstAndNoKeepsIt) {
    Start(true);
    Play(std::string("tap-object ") + kGear + "\nafter 10 tap-object " + kWindow +
         "/DeleteAccount");
    const ConfirmationView* view =
        ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->object().activeInTree());
    EXPECT_TRUE(view->AcceptBlocked()) << "for its first ten seconds";
    // Half a second beyond the ten during which Yes is blocked, so the check does not fall on the
    // boundary.
    RunFor(10.5);
    EXPECT_FALSE(view->AcceptBlocked());
    view->NoButton->Submit();
    RunFor(0.5);
    // The half second run after No gives a late deletion time to show up in the log.
    EXPECT_EQ(CountLines("deleting the account"), 0);
}

TEST_F(SettingsScreenTest, TheCloudLineSaysWhenNoUserIsLoaded) {
    Start(true);
    Play(std::string("tap-object ") + kGear);
    auto* auth = play_fab::PlayFabManager::AuthService();
    ASSERT_NE(auth, nullptr);
    // Empties the login result to stand for a user who is not loaded. The window is already open,
    // so FillInfo is called by hand to write its lines again from that state.
    auth->LoginResult.reset();
    View().FillInfo();
    EXPECT_NE(Text(std::string(kWindow) + "/CloudInfo").find("user not loaded"), std::string::npos);
    EXPECT_NE(Text(std::string(kWindow) + "/AppInfo").find(platform::AppInfo::Version()),
              std::string::npos);
}

// The footer's times read as dates in the player's language, in local time; none is blank.
TEST_F(SettingsScreenTest, FooterTimesReadAsTheLanguagesDates) {
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer. Afterwards zone is only compared with
    // null, which tells an unset variable from an empty one.
    const std::string savedZone = zone ? zone : "";
    ::setenv("TZ", "Europe/Berlin", 1);  // an hour ahead of UTC in winter
    ::tzset();
    // 2026-01-02 15:04:05 UTC from its stamp.
    const platform::DateTime moment = SettingsView::BuildTime("20260102150405");
    // 15:04:05 UTC is 16:04 in Berlin in January, and the seconds are not shown. On 2 January the
    // day and month differ, so 01/02 and 02/01 reveal a wrong order.
    struct Case {
        const char* language;
        std::string shown;
    } cases[] = {{"English", "01/02/2026 16:04"},
                 {"German", "02.01.2026 16:04"},
                 {"French", "02/01/2026 16:04"}};
    for (const auto& c : cases) {
        // Stops at a language that cannot be set, since the text would then be compared in the
        // wrong one.
        ASSERT_TRUE(platform::Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(SettingsView::ShownTime(moment), c.shown) << c.language;
    }
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("English"));
    // The smallest DateTime counts as no time and gives an empty text instead of a date.
    EXPECT_EQ(SettingsView::ShownTime(platform::DateTime::Min()), "");
    // Without a stamp the build's time is when the program was made: some moment, not none.
    EXPECT_GT(SettingsView::BuildTime("local build").ticks, moment.ticks);
    // TZ belongs to the whole process, so later tests would inherit Berlin. The C library takes up
    // the restored value with the tzset that follows.
    if (zone)
        ::setenv("TZ", savedZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(SettingsScreenTest, TheDebugPageTakesTheScreensPlaceAndGivesItBack) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
    Play(std::string("tap-object ") + kGear);
    // Other builds have no debug entry to tap, so the rest is reported as skipped and not as
    // passed.
    if (!platform::AppInfo::IsDevelopmentBuild())
        GTEST_SKIP() << "the debug entry shows in development builds only";
    ASSERT_TRUE(Object(std::string(kWindow) + "/Debug").activeSelf());
    Play(std::string("tap-object ") + kWindow + "/Debug");
    const std::string page = "HomeCanvas/HomePopups/DebugView/Window";
    EXPECT_TRUE(Object(page).activeSelf());
    EXPECT_FALSE(Object(kWindow).activeSelf());
    // Read before the tap, so the check is on the 100 added and not on what a new game happens to
    // hold.
    const double blood = IdleManager::PremiumCurrency();
    Play("tap-object " + page + "/+100 Blood\nafter 5 tap-object " + page + "/Frame overlay");
    RunFor(1);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + 100);
    EXPECT_TRUE(engine::FrameOverlay::visible());
    EXPECT_NE(Text(page + "/Memory").find("MB"), std::string::npos);
    SaveShot("debug_page.png");
    Play("tap-object " + page + "/Frame overlay\nafter 5 tap-object " + page + "/Close");
    EXPECT_FALSE(Object(page).activeSelf());
    EXPECT_TRUE(Object(kWindow).activeSelf()) << "the settings come back";
}

}  // namespace
}  // namespace dusk::test
