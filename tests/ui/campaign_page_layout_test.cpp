// The campaign page laid out in the game's window: the map's scrolled area leaves every entry
// button clear, each stage's button, title and chests lie whole inside the scrolled column (so
// the first and the last stage show whole at the ends) and beside the income pile, and the
// kingdom's title follows the current kingdom; the second kingdom's map is made when first needed.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <cmath>

#include "campaign/CampaignManager.h"
#include "campaign/StartLevelPopupView.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/map/FloatingUITween.h"
#include "campaign/map/MagneticCampaignMapArrow.h"
#include "campaign/map/MapController.h"
#include "core/patch/PatchManager.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/CampaignMapScreen.h"
#include "scenes/KingdomSelectionScreen.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

const std::string kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kMap = kPage + "/CampaignMapK1/Map";

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
}

class CampaignPageLayoutTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Start(true);
        PatchManager::PatchRewardClaimed();
        ASSERT_TRUE(RunUntil([] { return CampaignManager::GetKingdom(0).stages.size() == 45; }));
        Play("tap-object HomeCanvas/Menu/CampaignTab");
    }
    static Box ScreenBox(const std::string& path) {
        engine::Vec2 c[4];
        engine::ui::RectOf(Object(path)).GetScreenCorners(c);
        return {c[0].x, std::min(c[0].y, c[1].y), c[2].x, std::max(c[0].y, c[1].y)};
    }
};

class EntryClearOfTheMap : public CampaignPageLayoutTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(EntryClearOfTheMap, TheScrolledAreaLeavesItClear) {
    const Box map = ScreenBox(kMap);
    const Box entry = ScreenBox(kPage + "/" + GetParam());
    EXPECT_FALSE(map.Overlaps(entry)) << "map " << map << ", " << GetParam() << " " << entry;
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryClearOfTheMap,
                         ::testing::Values("EndlessButton", "TombsButton", "ReliquaryButton",
                                           "PiggyBankButton", "RemoveAds",
                                           "BloodRiteButtonK1/Button", "KingdomButton",
                                           "Difficulty/Normal"),
                         [](const auto& p) {
                             std::string name = p.param;
                             return name.substr(0, name.find('/'));
                         });

TEST_F(CampaignPageLayoutTest, TheTopRowButtonsDoNotCoverEachOther) {
    const char* row[] = {"RemoveAds", "BloodRiteButtonK1/Button", "Difficulty/Normal"};
    for (size_t i = 0; i < std::size(row); ++i)
        for (size_t j = i + 1; j < std::size(row); ++j)
            EXPECT_FALSE(ScreenBox(kPage + "/" + row[i]).Overlaps(ScreenBox(kPage + "/" + row[j])))
                << row[i] << " and " << row[j];
}

TEST_F(CampaignPageLayoutTest, EveryStageLiesWholeInTheColumnBesideThePile) {
    const Box column = ScreenBox(kMap + "/Content");
    // The pile's taps reach its whole square; its picture is the altar.
    const Box pileTaps = ScreenBox(kPage + "/IncomePile");
    const Box pilePicture = ScreenBox(kPage + "/IncomePile/Altar");
    // Side by side: only the x matter, as the map scrolls past the pile.
    const auto beside = [](const Box& b, const Box& pile) {
        return b.x1 <= pile.x0 || b.x0 >= pile.x1;
    };
    for (int n = 1; n <= CampaignMapScreen::kStages; ++n) {
        const std::string stage = kMap + "/Content/Stage" + std::to_string(n);
        std::vector<std::string> pressed{stage + "/Play"};
        for (int j = 1; j <= CampaignMapScreen::kChestsPerStage; ++j)
            pressed.push_back(stage + "/Chest" + std::to_string(j));
        for (const std::string& part : pressed) {
            const Box b = ScreenBox(part);
            EXPECT_TRUE(b.Inside(column)) << part << " " << b << " outside " << column;
            EXPECT_TRUE(beside(b, pileTaps)) << part << " " << b << ", pile " << pileTaps;
        }
        const Box title = ScreenBox(stage + "/Title");
        EXPECT_TRUE(title.Inside(column)) << stage << " title " << title << " outside " << column;
        EXPECT_TRUE(beside(title, pilePicture)) << stage << " title " << title;
    }
}

// The sky's moon, a picture behind the screens, stays in sight beside the opened list.
TEST_F(CampaignPageLayoutTest, TheOpenedDifficultyListLeavesTheMoonInSight) {
    KingdomSelectionScreen::Command({"progress", "0", "Hard", "3"});
    RunFor(0.5);
    Play("tap-object " + kPage + "/Difficulty/Hard");
    ASSERT_TRUE(CampaignDifficultySelector::Selecting());
    Box list{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::SceneObject* c : Object(kPage + "/Difficulty").children()) {
        if (!c->activeInTree()) continue;
        const Box b = ScreenBox(c->Path());
        list = {std::min(list.x0, b.x0), std::min(list.y0, b.y0), std::max(list.x1, b.x1),
                std::max(list.y1, b.y1)};
    }
    const engine::Vec3 moon = engine::Camera::main()->WorldToScreenPoint(
        engine::Scenes::Active()->FindRoot("SkyMoon")->transform().position());
    constexpr float kRadius = 48;  // the moon's picture, about
    const Box around{moon.x - kRadius, moon.y - kRadius, moon.x + kRadius, moon.y + kRadius};
    EXPECT_FALSE(list.Overlaps(around)) << "list " << list << ", moon " << around;
}

// The stage to play in view: the arrow over it shows. Scrolled away to the top of the map: the
// arrow at the bottom edge shows instead, and a tap on it scrolls the map back to the stage.
TEST_F(CampaignPageLayoutTest, TheGuidingArrowsLeadBackToTheStageToPlay) {
    using State = FloatingUITween::FadeState;
    // The map arrow rides on the hover marker, which moves to the stage to play.
    auto& guide = Get<MagneticCampaignMapArrow>(kMap);
    auto state = [&guide](const char* arrow) {
        const std::string name = arrow;
        FloatingUITween* tween = name == "MapArrow"     ? guide.mapArrow.get()
                                 : name == "AboveArrow" ? guide.aboveArrow.get()
                                                        : guide.belowArrow.get();
        return tween->fadeState;
    };
    RunFor(1);
    EXPECT_EQ(state("MapArrow"), State::FadedIn);
    EXPECT_EQ(state("BelowArrow"), State::FadedOut);

    auto& scroll = Get<engine::ui::ScrollView>(kMap);
    scroll.SetVerticalNormalizedPosition(1);
    RunFor(1);
    EXPECT_EQ(state("BelowArrow"), State::FadedIn);
    EXPECT_EQ(state("AboveArrow"), State::FadedOut);
    EXPECT_EQ(state("MapArrow"), State::FadedOut);

    Play("tap-object " + kMap + "/BelowArrow");
    RunFor(1);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 0.2f);
    EXPECT_EQ(state("MapArrow"), State::FadedIn);
    EXPECT_EQ(state("BelowArrow"), State::FadedOut);
}

// A stage of several enemy kinds: their pictures stand in one column in the middle of their
// area, each within a few pixels of the next, clear of the team's card list above.
TEST_F(CampaignPageLayoutTest, TheStartPopupsEnemyPicturesStandInOneColumn) {
    const std::string popupPath = "HomeCanvas/StartLevelPopup/Window";
    auto& popup = Get<StartLevelPopupView>(popupPath);
    int stage = 1;
    for (; stage <= 45; ++stage) {
        popup.ShowPopup(stage);
        RunFor(0.2);
        if (popup.EnemyContainer->childCount() >= 3) break;
        popup.object().SetActive(false);
        RunFor(0.1);
    }
    ASSERT_LE(stage, 45) << "no stage shows three enemy kinds";
    const Box area = ScreenBox(popupPath + "/Enemies");
    const Box cards = ScreenBox(popupPath + "/Cards");
    const float middle = (area.x0 + area.x1) / 2;
    for (size_t i = 0; i < popup.EnemyContainer->childCount(); ++i) {
        engine::SceneObject& row = popup.EnemyContainer->child(i);
        engine::Vec2 c[4];
        engine::ui::RectOf(row.GetComponentInChildren<engine::ui::Image>(true)->object())
            .GetScreenCorners(c);
        const Box picture{c[0].x, std::min(c[0].y, c[1].y), c[2].x, std::max(c[0].y, c[1].y)};
        EXPECT_LE(std::abs((picture.x0 + picture.x1) / 2 - middle), 12) << "row " << i;
        EXPECT_TRUE(picture.Inside(area)) << "row " << i << " " << picture << " in " << area;
        EXPECT_FALSE(picture.Overlaps(cards)) << "row " << i << " " << picture;
    }
}

TEST_F(CampaignPageLayoutTest, TheTitleFollowsTheCurrentKingdom) {
    const auto title = [] { return Get<engine::ui::Label>(kPage + "/Kingdom").text; };
    EXPECT_EQ(title(), "The Hollow Vale");
    KingdomSelectionScreen::Command({"progress", "0", "Hard", "0"});  // opens the second kingdom
    RunFor(0.5);
    CampaignManager::Instance()->SelectKingdom(1);
    ASSERT_TRUE(RunUntil([] { return CampaignManager::GetKingdom(1).stages.size() == 45; }));
    RunFor(0.2);
    EXPECT_EQ(title(), "The Ember Reach");
    CampaignManager::Instance()->SelectKingdom(0);
    RunFor(0.5);
    EXPECT_EQ(title(), "The Hollow Vale");
}

// The page holds no second kingdom's map while the first kingdom is current: it is made the
// first time the second kingdom becomes current, and from there follows the kingdom like the
// first one (made once, hidden while the first is current).
TEST_F(CampaignPageLayoutTest, TheSecondMapIsMadeWhenItsKingdomFirstBecomesCurrent) {
    const auto holder = [](int k) -> engine::SceneObject& {
        return Object(kPage + "/CampaignMapK" + std::to_string(k + 1));
    };
    const auto shown = [](int k) {
        engine::SceneObject* map =
            engine::InputScript::FindPath(kPage + "/CampaignMapK" + std::to_string(k + 1) + "/Map");
        return map && map->activeInTree();
    };
    EXPECT_EQ(holder(1).childCount(), 0u) << "no second map while the first kingdom is current";
    EXPECT_TRUE(shown(0));

    KingdomSelectionScreen::Command({"progress", "0", "Hard", "0"});  // opens the second kingdom
    RunFor(0.5);
    CampaignManager::Instance()->SelectKingdom(1);
    ASSERT_TRUE(RunUntil([] { return CampaignManager::GetKingdom(1).stages.size() == 45; }));
    RunFor(0.2);
    ASSERT_EQ(holder(1).childCount(), 1u);
    const auto& map = Get<MapController>(kPage + "/CampaignMapK2/Map");
    EXPECT_EQ(map.kingdomIndex, 1);
    EXPECT_EQ(map.battleStages.size(), 45u);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0));

    CampaignManager::Instance()->SelectKingdom(0);
    RunFor(0.5);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(0));
    CampaignManager::Instance()->SelectKingdom(1);
    RunFor(0.5);
    EXPECT_EQ(holder(1).childCount(), 1u) << "made once";
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0));
}

}  // namespace
}  // namespace dusk::test
