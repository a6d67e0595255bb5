// The home screen's popups over the whole game, driven by input scripts as a player would: the
// reliquary opens from its entry, dims the screen and takes every tap while open, closes by its
// close button, by Escape or by a tap on the backdrop, and the menu answers again afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "campaign/views/ReliquaryUpgradesNotificationView.h"
#include "core/settings/SettingsManager.h"
#include "economy/IncomeBoostController.h"
#include "economy/views/ReliquaryBoosterNotificationView.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kEntry = "HomeCanvas/Pages/Content/CampaignPage/ReliquaryButton";
constexpr const char* kWindow = "HomeCanvas/HomePopups/ReliquaryPopup/Window";
constexpr const char* kBackdrop = "HomeCanvas/HomePopups/ReliquaryPopup/Backdrop";
constexpr const char* kShopTab = "HomeCanvas/Menu/ShopTab";

class HomePopupsTest : public GameRunTest {
  protected:
    static bool Shown(const char* path) { return Object(path).activeInTree(); }
    // The pixel of the shop tab's centre, which the open reliquary does not cover.
    static std::string ShopTabPixel() {
        const engine::Vec2 c =
            engine::Screen::ToPixel(engine::ui::RectOf(Object(kShopTab)).ScreenCenter());
        return std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y));
    }
    static int Page() { return Get<engine::ui::PageSwiper>("HomeCanvas/Pages").currentPage(); }
};

struct CloseCase {
    const char* name;
    std::string script;  // "{tab}" stands for the shop tab's pixel
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ReliquaryCloses : public HomePopupsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ReliquaryCloses, ThenTheMenuAnswersAgain) {
    Start(true);
    Play(std::string("tap-object ") + kEntry);
    ASSERT_TRUE(Shown(kWindow)) << "the entry did not open the reliquary";
    EXPECT_TRUE(Shown(kBackdrop)) << "nothing dims the screen under the reliquary";
    // The backdrop covers the whole screen, the menu included.
    const engine::Vec2 tab = engine::ui::RectOf(Object(kShopTab)).ScreenCenter();
    EXPECT_TRUE(engine::ui::RectOf(Object(kBackdrop)).rect().width > 0);
    const auto hits = engine::ui::UiSystem::RaycastAll(tab);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object, &Object(kBackdrop)) << "the shop tab is live under the popup";

    std::string close = GetParam().script;
    if (size_t at = close.find("{tab}"); at != std::string::npos)
        close.replace(at, 5, ShopTabPixel());
    Play(close);
    EXPECT_FALSE(Shown(kWindow)) << "the reliquary stayed open";
    EXPECT_FALSE(Shown(kBackdrop));
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kCampaignPage})
        << "the closing tap went through to the menu";

    Play(std::string("tap-object ") + kShopTab);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kShopPage});
    EXPECT_EQ(Page(), HomeScreen::kShopPage);
}

INSTANTIATE_TEST_SUITE_P(Home, ReliquaryCloses,
                         ::testing::Values(CloseCase{"CloseButton", std::string("tap-object ") +
                                                                        kWindow + "/Close"},
                                           CloseCase{"Escape", "key Escape"},
                                           CloseCase{"TapOnTheBackdropOverATab", "tap {tab}"}),
                         [](const auto& p) { return std::string(p.param.name); });

// One Escape closes the popup shown last; the next closes the one beneath.
TEST_F(HomePopupsTest, EscapeClosesOnlyTheTopmostPopup) {
    Start(true);
    Play(std::string("tap-object ") + kEntry);
    Object("HomeCanvas/HomePopups/EndlessPopup/Window").SetActive(true);
    RunFor(0.2);
    Play("key Escape");
    EXPECT_FALSE(Shown("HomeCanvas/HomePopups/EndlessPopup/Window"));
    EXPECT_TRUE(Shown(kWindow));
    Play("key Escape");
    EXPECT_FALSE(Shown(kWindow));
}

// The reliquary's two tabs: the boost first, the relic tracks behind the other; leaving a tab
// marks its dot seen.
TEST_F(HomePopupsTest, TheReliquaryTabsShowTheBoostOrTheRelicsAndLeavingOneSeesItsDot) {
    Start(true);
    Play(std::string("tap-object ") + kEntry);
    const std::string window = kWindow;
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_TRUE(Shown((window + "/IncomeBoost").c_str()));
    EXPECT_FALSE(Shown((window + "/Reliquary").c_str()));
    auto& booster = Get<ReliquaryBoosterNotificationView>(window + "/Tabs/Booster");
    auto& upgrades = Get<ReliquaryUpgradesNotificationView>(window + "/Tabs/Upgrades");
    EXPECT_FALSE(booster.Notification->activeSelf()) << "no dot on the tab that is open";
    SaveShot("reliquary_boost_tab.png");

    Play("tap-object " + window + "/Tabs/Upgrades");
    EXPECT_FALSE(Shown((window + "/IncomeBoost").c_str()));
    EXPECT_TRUE(Shown((window + "/Reliquary/UpgradeButton").c_str()));
    EXPECT_TRUE(booster.IsSeen()) << "the boost's tab was left";
    EXPECT_FALSE(upgrades.IsSeen());
    SaveShot("reliquary_relics_tab.png");

    Play("tap-object " + window + "/Tabs/Booster");
    EXPECT_TRUE(Shown((window + "/IncomeBoost/Charge").c_str()));
    EXPECT_TRUE(upgrades.IsSeen()) << "the relics' tab was left";
    EXPECT_FALSE(upgrades.Notification->activeSelf());
}

// Hearts in the bag lead to where they are spent: the reliquary, open on its relics.
TEST_F(HomePopupsTest, TheHeartsInfoLeadsToTheReliquarysRelicsTab) {
    Start(true);
    const ItemObject* hearts = InventoryManager::MiscDatabase()->Find("Hearts");
    ASSERT_NE(hearts, nullptr);
    auto& info = Get<InventoryInfoPopupView>("HomeCanvas/InventoryScreen/Info Popup/Window");
    info.SetData(std::make_shared<BagSlot>("", hearts->CreateItem(1, 1), 3),
                 InventoryManager::MiscBag());
    info.Show();
    RunFor(0.3);
    info.PressedGoTo();
    RunFor(0.3);
    const std::string window = kWindow;
    ASSERT_TRUE(Shown(kWindow)) << "the reliquary did not open";
    EXPECT_TRUE(Get<engine::ui::Toggle>(window + "/Tabs/Upgrades").isOn());
    EXPECT_TRUE(Shown((window + "/Reliquary/UpgradeButton").c_str()));
    EXPECT_FALSE(Shown((window + "/IncomeBoost").c_str()));
}

// The lantern's dot follows the window's tab dots: a charge ready and not yet looked at lights
// it; once the boost's tab was left, it stays dark for the rest of the run.
TEST_F(HomePopupsTest, TheLanternsDotGoesOutOnceTheBoostsTabWasSeen) {
    Start(true);
    SettingsManager::SetRemoveAds(true);  // a charge needs no ad
    RunFor(0.3);
    ASSERT_TRUE(IncomeBoostController::Interactable());
    const std::string dot = std::string(kEntry) + "/Notification";
    EXPECT_TRUE(Shown(dot.c_str()));
    Play(std::string("tap-object ") + kEntry);
    Play(std::string("tap-object ") + kWindow + "/Tabs/Upgrades");
    Play(std::string("tap-object ") + kWindow + "/Close");
    RunFor(0.2);
    EXPECT_TRUE(IncomeBoostController::Interactable()) << "still chargeable";
    EXPECT_FALSE(Shown(dot.c_str())) << "seen: the dot is out";
}

}  // namespace
}  // namespace dusk::test
