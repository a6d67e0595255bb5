// Page navigation: toggles switched for pages and sub-pages, buttons pressed for page actions.
#include "ui/PageHelper.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "economy/IdleManager.h"
#include "engine/ui/PageSwiper.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using Page = PageHelper::Page;
using PageAction = PageHelper::PageAction;

// Adds press counters to the home screen fixture, so a test can tell which button the navigation
// pressed and how many times.
class PageHelperTest : public HomeTest {
  protected:
    // Counts the presses of a button.
    int& Presses(const std::string& path) {
        // The listener and the caller share this counter, so a test can reset it while the
        // listener stays attached.
        int& n = presses.emplace_back(0);
        Get<engine::ui::Button>(path).onClick.AddLambda([&n] { ++n; });
        return n;
    }
    // A deque because adding at its end leaves references to earlier elements valid. A vector
    // could move its counters as it grows, and listeners attached earlier would then count into
    // freed memory.
    std::deque<int> presses;
};

TEST_F(PageHelperTest, SubPageSwitchesItsOwnToggleBeforeItsParents) {
    std::vector<std::string> order;
    // Builds a listener that holds the name by value, since the argument is gone by the time a
    // toggle changes. Switching off is skipped, so tabs that go dark do not appear in the order.
    auto record = [&](const std::string& name) {
        return [&order, name](bool on) {
            if (on) order.push_back(name);
        };
    };
    Get<engine::ui::Toggle>(PagePath("ArmoryPage/NecromancerTab"))
        .onValueChanged.AddLambda(record("necromancer"));
    Tab(HomeScreen::kArmoryPage).onValueChanged.AddLambda(record("armory"));

    GUIManager::ShowPage(Page::Armory_Necromancer);
    RunFrames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"necromancer", "armory"}));
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kArmoryPage});
    EXPECT_TRUE(Object(PagePath("ArmoryPage/NecromancerPanel")).activeSelf());
    EXPECT_FALSE(Object(PagePath("ArmoryPage/MinionPanel")).activeSelf());
    EXPECT_EQ(Get<engine::ui::PageSwiper>("HomeCanvas/Pages").currentPage(),
              HomeScreen::kArmoryPage);
}

TEST_F(PageHelperTest, EveryPageHasItsTab) {
    // Campaign comes last because the home screen starts there: as the first case it would pass
    // even if no tab had switched.
    const std::pair<Page, int> cases[] = {
        {Page::Shop, HomeScreen::kShopPage},         {Page::Gacha, HomeScreen::kGachaPage},
        {Page::Armory, HomeScreen::kArmoryPage},     {Page::Research, HomeScreen::kResearchPage},
        {Page::Campaign, HomeScreen::kCampaignPage},
    };
    for (auto [page, tab] : cases) {
        GUIManager::ShowPage(page);
        RunFrames(30);
        EXPECT_EQ(TabsOn(), std::vector<int>{tab}) << static_cast<int>(page);
    }
}

TEST_F(PageHelperTest, UnknownPageIsLoggedAndChangesNothing) {
    // Starting from research rather than campaign, the page the screen opens on, would expose an
    // unknown page that fell back to the opening one.
    Tab(HomeScreen::kResearchPage).SetIsOn(true);
    RunFrames(30);
    GUIManager::ShowPage(static_cast<Page>(99));
    RunFrames(5);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kResearchPage});
    bool logged = false;
    for (const std::string& line : LogTexts())
        logged = logged || line.find("no toggle for page 99") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PageHelperTest, ActionOpensThePageThenPressesAfterAQuarterSecond) {
    AllowBagUpgrades();
    int& upgrades = Presses(PagePath("ArmoryPage/MinionPanel/UpgradeInventory"));
    // The necromancer sub-page is showing: the action must switch to the minion sub-page.
    GUIManager::ShowPage(Page::Armory_Necromancer);
    RunFrames(30);

    GUIManager::ShowAction(PageAction::Armory_Minion_Upgrade_Inventory);
    // Steps of 0.1 s straddle the quarter second: the page is already open at 0.1 s, the press is
    // still pending at 0.2 s and has come by 0.3 s.
    RunFrames(1, 0.1);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kArmoryPage});
    EXPECT_TRUE(Object(PagePath("ArmoryPage/MinionPanel")).activeSelf());
    RunFrames(1, 0.1);
    EXPECT_EQ(upgrades, 0) << "pressed before the swipe settled";
    RunFrames(1, 0.1);
    EXPECT_EQ(upgrades, 1);
    RunFrames(30);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(PageHelperTest, ActionWithoutButtonEndsQuietly) {
    const size_t lines = LogTexts().size();
    GUIManager::ShowAction(PageAction::Gacha_Placeholder);
    RunFrames(30);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kCampaignPage});
    EXPECT_EQ(LogTexts().size(), lines);
}

TEST_F(PageHelperTest, BloodPackCoversTheShortfall) {
    struct Case {
        double cost;
        const char* pack;
    };
    // Several costs sit right on a limit, which belongs to the smaller pack: 80 presses
    // BloodSmallDose, 80.5 BloodSmallVial. Over 6500 the last pack is pressed however great the
    // cost, and zero or less gets the first.
    const Case cases[] = {
        {80, "BloodSmallDose"},   {80.5, "BloodSmallVial"}, {500, "BloodSmallVial"},
        {500.5, "BloodVialPack"}, {1200, "BloodVialPack"},  {2500, "BloodRoyal"},
        {2501, "BloodRoyalPack"}, {6500, "BloodRoyalPack"}, {6501, "BloodBloodbath"},
        {1e12, "BloodBloodbath"}, {0, "BloodSmallDose"},    {-40, "BloodSmallDose"},
    };
    const char* packs[] = {"BloodSmallDose", "BloodSmallVial", "BloodVialPack",
                           "BloodRoyal",     "BloodRoyalPack", "BloodBloodbath"};
    std::vector<int*> counts;
    for (const char* p : packs) counts.push_back(&Presses(PagePath("ShopPage/Scroll/Content/BloodPacks/") + p));

    for (const Case& c : cases) {
        for (int* n : counts) *n = 0;
        // Leaving the shop first makes the tab check below prove that this case's call opened it.
        GUIManager::ShowPage(Page::Campaign);
        RunFrames(30);
        GUIManager::ShowBloodPack(c.cost);
        RunFrames(30);
        EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kShopPage}) << c.cost;
        for (size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(*counts[i], std::string(packs[i]) == c.pack ? 1 : 0)
                << "cost " << c.cost << ", pack " << packs[i];
    }
}

TEST_F(PageHelperTest, BloodPackCountsTheBloodHeld) {
    RunFrames(5);
    ASSERT_TRUE(IdleManager::IsReady());
    IdleManager::AddPremiumCurrency(50, 0);
    int& dose = Presses(PagePath("ShopPage/Scroll/Content/BloodPacks/BloodSmallDose"));
    int& vial = Presses(PagePath("ShopPage/Scroll/Content/BloodPacks/BloodSmallVial"));
    GUIManager::ShowBloodPack(130);  // 80 missing
    RunFrames(30);
    EXPECT_EQ(dose, 1);
    // 131 less the 50 held leaves 81, one over what the small dose covers, so the vial is pressed.
    // That holds only if the first press has not raised the balance.
    GUIManager::ShowBloodPack(131);
    RunFrames(30);
    EXPECT_EQ(vial, 1);
    EXPECT_EQ(dose, 1);
}

}  // namespace
}  // namespace dusk::test
