// The home screen's small moving parts where the game places them: something crosses the night
// sky once, facing its way, the moon's halo keeps to the moon, the campaign page's scenery lags
// behind a swipe, a talent's window closes with its page, the research rows draw only with
// their page, and a mail's rewards scroll sideways with shades and arrows only while more lie
// beyond the strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/views/NodePopupView.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "liveops/mailbox/MailboxViews.h"
#include "scenes/HomeScreen.h"
#include "scenes/MailboxScreens.h"
#include "tests/ui/home_fixture.h"
#include "ui/PassengerManager.h"

namespace dusk::test {
namespace {

class PlacedHomeWidgetsTest : public HomeTest {
  protected:
    static void RunFor(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(PlacedHomeWidgetsTest, SomethingCrossesTheSkyOnceFacingTheWayItFlies) {
    engine::SceneObject& spot = Object("SkyTravellers");
    auto* journey = spot.GetComponentInChildren<PassengerManager>();
    ASSERT_NE(journey, nullptr) << "one traveller is drawn when the screen opens";
    engine::SceneObject& traveller = journey->object();
    auto* body = traveller.GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    const engine::Vec3 start = traveller.transform().position();
    RunFor(1);
    const engine::Vec3 later = traveller.transform().position();
    EXPECT_GT(later.x, start.x + 0.3f) << "it flies right, toward its exit";
    EXPECT_TRUE(body->flipX) << "facing right";
    // A gentle climb tilts it a little up, far from the 60 degrees of a straight climb.
    const float tilt = body->object().transform().localRotation();
    EXPECT_GT(tilt, 0);
    EXPECT_LT(tilt, 20);
    // The slowest pace (three quarters of its speed) crosses in under 14 seconds.
    RunFor(14);
    EXPECT_EQ(spot.GetComponentInChildren<PassengerManager>(true), nullptr)
        << "it goes once it reaches the exit";
}

TEST_F(PlacedHomeWidgetsTest, TheMoonsHaloKeepsToTheMoonAndTurnsWhileTheGameStandsStill) {
    engine::SceneObject& moon = Object("SkyMoon");
    engine::SceneObject& halo = Object("SkyMoonHalo");
    moon.transform().SetPosition({-1, 0.5f, 5});
    RunFrames(1);
    const engine::Vec3 p = halo.transform().position();
    EXPECT_FLOAT_EQ(p.x, -1);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    EXPECT_FLOAT_EQ(p.z, 5.5f) << "it keeps its own depth, behind the moon";
    const float before = halo.transform().localRotation();
    const float scale = engine::Time::scale();
    engine::Time::SetScale(0);
    RunFor(2);
    engine::Time::SetScale(scale);
    EXPECT_NEAR(halo.transform().localRotation() - before, 12, 0.5f)
        << "six degrees a second of real time, the game paused";
}

TEST_F(PlacedHomeWidgetsTest, TheCampaignSceneryLagsBehindASwipeAndSettlesBack) {
    engine::ui::RectTransform& scenery =
        engine::ui::RectOf(Object(PagePath("CampaignPage") + "/CampaignMapK1/Scenery"));
    RunFrames(2);
    EXPECT_FLOAT_EQ(scenery.anchoredPosition().x, 0) << "at rest on its page";
    Tab(HomeScreen::kArmoryPage).SetIsOn(true);
    RunFor(1);
    // The pages went a page left; the scenery stays back by a quarter of it at most.
    EXPECT_NEAR(scenery.anchoredPosition().x, 540.0f / 4, 0.1f);
    EXPECT_FLOAT_EQ(scenery.anchoredPosition().y, 0);
    Tab(HomeScreen::kCampaignPage).SetIsOn(true);
    RunFor(1);
    EXPECT_FLOAT_EQ(scenery.anchoredPosition().x, 0);
}

TEST_F(PlacedHomeWidgetsTest, ATalentsWindowClosesWithItsPage) {
    Tab(HomeScreen::kResearchPage).SetIsOn(true);
    RunFor(1);
    auto* talent = Object(PagePath("ResearchPage")).GetComponentInChildren<NodePopupView>(true);
    ASSERT_NE(talent, nullptr);
    talent->object().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(talent->object().activeSelf()) << "open while its page shows";
    Tab(HomeScreen::kCampaignPage).SetIsOn(true);
    RunFor(1);
    EXPECT_FALSE(talent->object().activeSelf());
}

TEST_F(PlacedHomeWidgetsTest, TheResearchRowsDrawOnlyWhileTheirTabAndPageShow) {
    auto& rows = Get<engine::ui::Canvas>(PagePath("ResearchPage") + "/ResearchPanel");
    RunFrames(2);
    EXPECT_FALSE(rows.enabled()) << "the campaign page shows";
    Tab(HomeScreen::kResearchPage).SetIsOn(true);
    RunFor(1);
    EXPECT_TRUE(rows.enabled());
    Tab(HomeScreen::kCampaignPage).SetIsOn(true);
    RunFor(1);
    EXPECT_FALSE(rows.enabled()) << "its tab is still on, but its page is away";
}

TEST_F(PlacedHomeWidgetsTest, AMailsRewardsScrollSidewaysOnlyWhenMoreThanFit) {
    auto* preview = engine::Engine::FindObjectOfType<play_fab::MailboxItemPreviewView>(true);
    ASSERT_NE(preview, nullptr);
    engine::SceneObject& panel = preview->object();
    engine::SceneObject* window = panel.parent();
    ASSERT_NE(window, nullptr);
    // Shown as with a mail chosen: the empty look would hide the preview without mail.
    if (auto* looks = window->GetComponent<play_fab::MailBoxEmptyToggleView>())
        looks->SetEnabled(false);
    window->SetActive(true);
    panel.SetActive(true);
    ASSERT_NE(panel.Find("Rewards/Content"), nullptr);
    engine::SceneObject& row = *panel.Find("Rewards/Content");
    auto& strip = *panel.Find("Rewards")->GetComponent<engine::ui::ScrollView>();
    const auto shown = [&](const char* name) {
        return panel.Find(name) && panel.Find(name)->activeSelf();
    };
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine::Prefabs::Instantiate(MailboxScreens::kRewardPrefab, &row);
        RunFrames(3);
    };
    add(2);
    for (const char* name : {"LeftArrow", "RightArrow", "Rewards/LeftEdge", "Rewards/RightEdge"})
        EXPECT_FALSE(shown(name)) << name << ": two rewards fit the strip";
    add(4);  // as a mail with more rewards is chosen: the row shows from its first
    EXPECT_FALSE(shown("LeftArrow"));
    EXPECT_FALSE(shown("Rewards/LeftEdge"));
    EXPECT_TRUE(shown("RightArrow")) << "six rewards run past the strip's right end";
    EXPECT_TRUE(shown("Rewards/RightEdge"));
    strip.SetHorizontalNormalizedPosition(1);
    RunFrames(2);
    EXPECT_TRUE(shown("LeftArrow"));
    EXPECT_TRUE(shown("Rewards/LeftEdge"));
    EXPECT_FALSE(shown("RightArrow")) << "at the right end nothing lies further";
    EXPECT_FALSE(shown("Rewards/RightEdge"));
}

}  // namespace
}  // namespace dusk::test
