// Page canvases and decorations while the player swipes between the menu's pages, and the
// content background's height animation.
#include "ui/MenuView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/home_fixture.h"
#include "ui/MenuButtonV2.h"

namespace dusk::test {
namespace {

class MenuViewTest : public HomeTest {
  protected:
    static MenuView& Menu() { return Get<MenuView>("GUIManager"); }
    static std::vector<int> CanvasesOn() {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(Menu().MenuCanvases.size()); ++i)
            if (Menu().MenuCanvases[i]->enabled()) on.push_back(i);
        return on;
    }
    static bool MapsShown() {
        return Menu().CampaignMapViewK1->activeSelf() && Menu().CampaignMapViewK2->activeSelf();
    }
};

TEST_F(MenuViewTest, SwipeDrawsEveryPageItPassesOver) {
    struct Case {
        int from, to;
        std::vector<int> drawn;
        bool maps;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2, 3}, true}, {3, 0, {0, 1, 2, 3}, true}, {4, 3, {3, 4}, false},
        {1, 2, {1, 2}, true},       {2, 2, {2}, true},          {0, 1, {0, 1}, false},
    };
    for (const Case& c : cases) {
        Menu().OnPageChange(c.from, c.to);
        EXPECT_EQ(CanvasesOn(), c.drawn) << c.from << " -> " << c.to;
        EXPECT_EQ(Menu().CampaignMapViewK1->activeSelf(), c.maps) << c.from << " -> " << c.to;
        EXPECT_EQ(Menu().CampaignMapViewK2->activeSelf(), c.maps) << c.from << " -> " << c.to;
    }
}

TEST_F(MenuViewTest, SwipeEndKeepsOnlyItsPageAndDecoration) {
    for (int page = 0; page < HomeScreen::kPageCount; ++page) {
        Menu().OnPageChange(0, HomeScreen::kPageCount - 1);
        Menu().OnPageChangeEnd(page);
        EXPECT_EQ(CanvasesOn(), std::vector<int>{page});
        EXPECT_EQ(MapsShown(), page == 2) << page;
        EXPECT_EQ(Menu().CharacterAnimation->activeSelf(), page == 3) << page;
        EXPECT_EQ(Menu().MinionAnimations->activeSelf(), page == 1) << page;
        EXPECT_EQ(Menu().VampireAnimation->activeSelf(), page == 0) << page;
    }
}

TEST_F(MenuViewTest, TheSwiperDrivesTheMenuView) {
    EXPECT_EQ(CanvasesOn(), std::vector<int>{HomeScreen::kCampaignPage});
    Tab(HomeScreen::kShopPage).SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(CanvasesOn(), (std::vector<int>{0, 1, 2})) << "during the swipe";
    EXPECT_TRUE(MapsShown());
    RunFrames(30);
    EXPECT_EQ(CanvasesOn(), std::vector<int>{HomeScreen::kShopPage});
    EXPECT_FALSE(MapsShown());
    EXPECT_TRUE(Menu().VampireAnimation->activeSelf());

    // The next swipe starts where this one ended.
    Tab(HomeScreen::kArmoryPage).SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(CanvasesOn(), (std::vector<int>{0, 1, 2, 3}));
    RunFrames(30);
    EXPECT_EQ(CanvasesOn(), std::vector<int>{HomeScreen::kArmoryPage});
}

// A tab shows its selected look: selected, its caption shown and its icon undimmed.
bool SelectedLook(const std::string& tab) {
    const MenuButtonV2& b = *engine::InputScript::FindPath(tab)->GetComponent<MenuButtonV2>();
    return b.seleted && b.textFadeGroup->alpha == 1 && b.unselectedOverlayFadeGroup->alpha == 0;
}

TEST_F(MenuViewTest, TabsShowTheirSelectedLookOnlyWhileOn) {
    for (int on : {HomeScreen::kResearchPage, HomeScreen::kGachaPage}) {
        Tab(on).SetIsOn(true);
        RunFrames(30);  // past the tabs' animations
        for (int i = 0; i < HomeScreen::kPageCount; ++i) {
            const std::string tab = "HomeCanvas/Menu/" + Tab(i).object().name;
            EXPECT_EQ(SelectedLook(tab), i == on) << tab;
        }
    }
}

// Swipes over the whole game, with the splash gone: the tab of the page a swipe ends on is the
// one lit, and switching it on does not slide the pages again.
class MenuSwipeTest : public GameRunTest {
  protected:
    void Swipe(float fromX, float toX) {
        const float y = 480;
        engine::Input::PointerMove({fromX, y});
        engine::Input::PointerDown({fromX, y});
        Frame();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::PointerMove({fromX + (toX - fromX) * static_cast<float>(i) / 4, y});
            Frame();
        }
        engine::Input::PointerUp({toX, y});
        RunFor(0.5);
    }
    static engine::ui::PageSwiper& Swiper() {
        return Get<engine::ui::PageSwiper>("HomeCanvas/Pages");
    }
};

TEST_F(MenuSwipeTest, TheTabFollowsTheSwipedPage) {
    Start(true);
    int slides = 0;
    Swiper().onPageChangeBegin.AddLambda([&slides](int) { ++slides; });
    struct Step {
        float from, to;
        int page;
    };
    for (const Step& s : {Step{400, 140, 3}, Step{400, 140, 4}, Step{140, 400, 3},
                          Step{140, 400, 2}, Step{140, 400, 1}}) {
        slides = 0;
        Swipe(s.from, s.to);
        EXPECT_EQ(Swiper().currentPage(), s.page);
        EXPECT_EQ(slides, 1) << "the tab slid the pages once more";
        EXPECT_EQ(TabsOn(), std::vector<int>{s.page}) << "after the swipe to page " << s.page;
        const std::string tab = "HomeCanvas/Menu/" + Tab(s.page).object().name;
        EXPECT_TRUE(SelectedLook(tab)) << tab;
    }
    EXPECT_TRUE(GUIManager::IsFullscreen()) << "off the campaign page";
}

// The content background is not part of the home screen's pages: a bare view shows it.
class MenuBackgroundTest : public EngineTest {
  protected:
    // A menu on a canvas whose content background is 300 x 100.
    MenuView& MenuWithBackground() {
        engine::SceneObject& canvas = LoadEmptyScene().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        background = &engine::ui::RectOf(canvas.CreateChild("Background"));
        background->sizeDelta = {300, 100};
        auto& menu = canvas.AddComponent<MenuView>();
        menu.ContentBackground = background;
        RunFrames(1);
        return menu;
    }
    engine::ui::RectTransform* background = nullptr;
};

TEST_F(MenuBackgroundTest, BackgroundHeightAnimatesOverContentHeightTime) {
    MenuView& menu = MenuWithBackground();
    engine::ui::RectTransform& rt = *background;

    menu.ChangeBackgroundHeight(400);
    RunFrames(6, 0.02);  // 0.12 s
    EXPECT_GT(rt.size().y, 100);
    EXPECT_LT(rt.size().y, 400);
    EXPECT_FLOAT_EQ(rt.size().x, 300);
    // A second height replaces the first animation rather than racing it.
    menu.ChangeBackgroundHeight(250);
    RunFrames(20, 0.02);
    EXPECT_FLOAT_EQ(rt.size().y, 250);
    EXPECT_FLOAT_EQ(rt.size().x, 300);
}

TEST_F(MenuBackgroundTest, WithoutBackgroundNothingAnimates) {
    engine::Scene& scene = LoadEmptyScene();
    auto& menu = scene.CreateObject("Menu").AddComponent<MenuView>();
    menu.ChangeBackgroundHeight(100);
    EXPECT_EQ(engine::Tweens::liveCount(), 0u);
}

// A background the menu lets go of while it grows keeps the size it had reached.
TEST_F(MenuBackgroundTest, ABackgroundLetGoOfMidwayStopsGrowing) {
    MenuView& menu = MenuWithBackground();
    menu.ChangeBackgroundHeight(400);
    RunFrames(3, 0.02);
    menu.ContentBackground = nullptr;
    const float reached = background->size().y;
    ASSERT_GT(reached, 100);
    RunFrames(20, 0.02);
    EXPECT_FLOAT_EQ(background->size().y, reached);
}

}  // namespace
}  // namespace dusk::test
