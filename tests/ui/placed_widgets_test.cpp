// The small widgets the screens carry, where the game places them: the map's guide arrows let
// taps through their clear pixels, the upload's outcome has a bullet only while there is one,
// the free gift's chest peeks open, the banner pops in and out by itself, the armory's rising
// text goes with its screen, and the battle's cover is gone once the season is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/startup/SceneIndices.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "liveops/NotificationsManager.h"
#include "scenes/ArmoryScreen.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/NotificationBanner.h"
#include "scenes/ShopScreens.h"
#include "tests/ui/home_fixture.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

class PlacedWidgetsTest : public HomeTest {};

// Over a grid of points inside `o`, how many find `o` among the tap targets and how many do not.
std::pair<int, int> HitsAndMisses(engine::SceneObject& o) {
    engine::ui::UiSystem::Refresh();
    engine::Vec2 corners[4];
    engine::ui::RectOf(o).GetScreenCorners(corners);
    const engine::Vec2 lo = corners[0], hi = corners[2];
    int hits = 0, misses = 0;
    constexpr int kSteps = 12;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const engine::Vec2 p{lo.x + (hi.x - lo.x) * (static_cast<float>(i) + 0.5f) / kSteps,
                                 lo.y + (hi.y - lo.y) * (static_cast<float>(j) + 0.5f) / kSteps};
            bool found = false;
            for (const auto& hit : engine::ui::UiSystem::RaycastAll(p)) found |= hit.object == &o;
            ++(found ? hits : misses);
        }
    return {hits, misses};
}

TEST_F(PlacedWidgetsTest, TheMapsGuideArrowsTakeTapsOnlyOnTheirPaintedPixels) {
    RunFrames(2);
    for (const char* name : {"AboveArrow", "BelowArrow"}) {
        SCOPED_TRACE(name);
        engine::SceneObject& arrow =
            Object(PagePath("CampaignPage") + "/CampaignMapK1/Map/" + name);
        // Shown, as when the stage to play is scrolled out of view.
        auto& fade = *arrow.GetComponent<engine::ui::CanvasGroup>();
        fade.alpha = 1;
        fade.blocksRaycasts = true;
        auto& image = *arrow.GetComponent<engine::ui::Image>();
        EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold, 0.5f);
        const auto [hits, misses] = HitsAndMisses(arrow);
        EXPECT_GT(hits, 0) << "the painted arrow still takes a tap";
        EXPECT_GT(misses, 0) << "the clear pixels around it let the tap through";
        // Without the threshold the whole square took the taps.
        image.alphaHitTestMinimumThreshold = 0;
        EXPECT_EQ(HitsAndMisses(arrow).second, 0);
    }
}

TEST_F(PlacedWidgetsTest, UploadBulletShowsOnlyWhileTheOutcomeIsWritten) {
    const std::string status = PagePath("CampaignPage") + "/Account/UploadStatus";
    auto& label = Get<engine::ui::Label>(status);
    auto& bullet = Get<engine::ui::Image>(status + "/Bullet");
    RunFrames(1);
    EXPECT_FALSE(bullet.enabled()) << "no outcome yet";
    label.text = "Uploaded";
    RunFrames(1);
    EXPECT_TRUE(bullet.enabled());
    label.text.clear();
    RunFrames(1);
    EXPECT_FALSE(bullet.enabled()) << "the outcome's text went with its time";
}

TEST_F(PlacedWidgetsTest, FreeGiftChestPeeksOpenAndShutAgain) {
    if (!engine::Prefabs::Exists("Shop/DailyGiftTile")) ShopScreens::Register();
    engine::SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("TestCanvas"), 0);
    engine::SceneObject& tile = engine::Prefabs::Instantiate("Shop/DailyGiftTile", &canvas);
    auto& icon = *tile.Find("Icon")->GetComponent<engine::ui::Image>();
    std::set<std::string> seen;
    int open = 0, frames = 0;
    for (; frames < 240; ++frames) {  // four seconds: a few peeks
        RunFrames(1, 1.0 / 60.0);
        seen.insert(icon.sprite());
        open += icon.sprite() == "GiftChestOpen";
    }
    EXPECT_EQ(seen, (std::set<std::string>{"GiftChestClosed", "GiftChestOpen"}));
    // One frame of four is the open lid: the chest is mostly shut.
    EXPECT_NEAR(static_cast<double>(open) / frames, 0.25, 0.08);
    tile.SetActive(false);
    EXPECT_EQ(icon.sprite(), "GiftChestClosed") << "a hidden tile keeps the shut chest";
}

TEST_F(PlacedWidgetsTest, TheBannerPopsInStaysAndShrinksAwayBeforeItsTimeIsUp) {
    NotificationBanner::Build(*engine::Scenes::Active());
    RunFrames(1);
    NotificationsManager& manager = *NotificationsManager::Instance();
    engine::SceneObject& banner = Object("NotificationCanvas/Banner");
    const auto scale = [&banner] { return banner.transform().localScale().x; };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(manager.ShowBanner("Title", "Body"));
        RunFrames(1);
        // The first notice starts at its own size, a later one grows from nothing.
        if (round == 1) {
            EXPECT_LT(scale(), 0.9f);
        }
        float largest = 0;
        for (int i = 0; i < 30; ++i, RunFrames(1)) largest = std::max(largest, scale());
        EXPECT_GT(largest, 1.02f) << "it swells as it comes in";
        EXPECT_LE(largest * 510, 540.5f) << "and stays within the screen's width";
        RunFrames(60);
        EXPECT_TRUE(banner.activeSelf());
        EXPECT_NEAR(scale(), 1.0f, 1e-3f) << "and stays at its size while it is read";
        // Gone by itself, before the manager's four seconds.
        RunFrames(static_cast<int>((NotificationsManager::kBannerSeconds - 1.6) * 60));
        EXPECT_FALSE(banner.activeSelf());
        RunFrames(30);
    }
}

TEST_F(PlacedWidgetsTest, TheArmorysRisingTextGoesWhenItsScreenCloses) {
    engine::SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("TestCanvas"), 0);
    engine::SceneObject& screen = canvas.CreateChild("Screen");
    const engine::Ref<engine::SceneObject> text(
        &engine::Prefabs::Instantiate(ArmoryScreen::kFloatingText, &screen));
    RunFrames(10);
    ASSERT_TRUE(text) << "it rises for a second";
    screen.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(text) << "closed with its screen, it is gone";
    screen.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(screen.childCount(), 0u) << "nothing stale shows when the screen opens again";
}

class BattleCoverTest : public GameRunTest {};

TEST_F(BattleCoverTest, TheFieldsCoverIsGoneOnceTheSeasonIsKnown) {
    Start(true);
    const std::string answer = CampaignBattleScene::StartCommand({"VillageRoad"});
    ASSERT_TRUE(RunUntil([] {
        return InScene(kCampaignBattleScene) && engine::InputScript::FindPath("Canvas/ThemeCover");
    })) << answer;
    engine::SceneObject& cover = Object("Canvas/ThemeCover");
    RunFor(0.1);
    EXPECT_FALSE(cover.activeSelf()) << "the season was known before the battle began";
    EXPECT_FALSE(cover.GetComponent<engine::ui::Image>()->raycastTarget)
        << "while it shows it takes no tap from the field";
    SaveShot("battle_without_cover.png");
}

}  // namespace
}  // namespace dusk::test
