// The GUI manager's entry points over the home screen: questions, shop and gift, the endless
// popup's return, the remove-ads button, gain labels and the full-screen rule.
#include "ui/GUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "inventory/GiftView.h"
#include "shop/RemoveAdsView.h"
#include "shop/ShopView.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/CurrencyGainLabel.h"

namespace dusk::test {
namespace {

// Works on a home screen that is already up and showing the campaign page. Questions share one
// confirmation view, which Dialog looks up on each call; it needs that screen to be loaded.
class GuiManagerTest : public HomeTest {
  protected:
    static ConfirmationView& Dialog() {
        return *ConfirmationController::Instance()->helper.ConfirmationView;
    }
};

TEST_F(GuiManagerTest, FullBagQuestionAnsweredNoDoesNothing) {
    // One counter watches the caller's callback and the other the bag's own upgrade button, so a
    // No that leaks into either path is noticed.
    int upgrades = 0, answered = 0;
    Get<engine::ui::Button>(PagePath("ArmoryPage/MinionPanel/UpgradeInventory"))
        .onClick.AddLambda([&] { ++upgrades; });
    GUIManager::IncreaseBagSizeDialog([&] { ++answered; });
    RunFrames(20);
    ASSERT_TRUE(Dialog().object().activeInTree());
    EXPECT_EQ(Dialog().TitleLabel->text, "Bag Full");
    EXPECT_EQ(Dialog().YesText->text, "Okay");
    EXPECT_EQ(Dialog().NoText->text, "No");

    Dialog().ButtonPressed(false);
    // The counters are read after as many frames as the Yes test needs to finish, so a delayed
    // reaction would be caught as well.
    RunFrames(30);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kCampaignPage});
}

TEST_F(GuiManagerTest, FullBagQuestionAnsweredYesCallsBackThenOpensTheBagUpgrade) {
    AllowBagUpgrades();
    // Both lambdas write to one list, because two separate counters could not show that the answer
    // comes before the upgrade.
    std::vector<std::string> order;
    Get<engine::ui::Button>(PagePath("ArmoryPage/MinionPanel/UpgradeInventory"))
        .onClick.AddLambda([&] { order.push_back("upgrade"); });
    GUIManager::IncreaseBagSizeDialog([&] { order.push_back("answer"); });
    RunFrames(20);
    Dialog().ButtonPressed(true);
    RunFrames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "upgrade"}));
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kArmoryPage});
}

TEST_F(GuiManagerTest, FullBagQuestionWithoutCallbackStillNavigates) {
    AllowBagUpgrades();
    int upgrades = 0;
    Get<engine::ui::Button>(PagePath("ArmoryPage/MinionPanel/UpgradeInventory"))
        .onClick.AddLambda([&] { ++upgrades; });
    // An empty callback must be skipped without stopping the rest: the upgrade button is still
    // pressed, exactly once.
    GUIManager::IncreaseBagSizeDialog(nullptr);
    RunFrames(20);
    Dialog().ButtonPressed(true);
    RunFrames(30);
    EXPECT_EQ(upgrades, 1);
}

// The manager's centred form passes the question on without the extra message's placeholders;
// the dialog's own form fills them.
TEST_F(GuiManagerTest, CentredQuestionDropsTheExtraMessagePlaceholders) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // send the same question by either route.
    struct Case {
        const char* name;
        void (*ask)(const Question&);
        const char* message;
    } cases[] = {
        {"manager", [](const Question& q) { GUIManager::ShowQuestion(q); },
         "Reach level [level] to unlock the grimoire."},
        {"dialog", [](const Question& q) { ConfirmationController::ShowQuestion(q); },
         "Reach level 12 to unlock the grimoire."},
    };
    TextReplace::KeyValuePairs level;
    // The question and the extra message use the same text and the same replacement, so [level]
    // becomes 12 in both unless a route drops one of the two sets.
    level["level"] = "12";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask({.titleKey = "FullBag",
               .questionKey = "ReachLevelToUnlockGrimoire",
               .yesKey = "Okay",
               .extraMessageKey = "ReachLevelToUnlockGrimoire",
               .questionReplaceKeys = level,
               .extraMessageReplaceKeys = level});
        // The first case's dialog is not closed, so the second question has to replace its texts.
        RunFrames(1);
        EXPECT_EQ(Dialog().QuestionText->text, "Reach level 12 to unlock the grimoire.");
        EXPECT_EQ(Dialog().MessageText->text, c.message);
    }
}

TEST_F(GuiManagerTest, FullscreenOnEveryTabButCampaign) {
    for (int tab = HomeScreen::kPageCount - 1; tab >= 0; --tab) {
        Tab(tab).SetIsOn(true);
        RunFrames(30);
        // The expected value is false for one index only, and the tab's number goes into the
        // failure message because one loop covers all pages.
        EXPECT_EQ(GUIManager::IsFullscreen(), tab != HomeScreen::kCampaignPage) << tab;
    }
}

TEST_F(GuiManagerTest, ShowShopOpensTheShopPageAndShowGiftTheGift) {
    GUIManager::ShowShop();
    RunFrames(30);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kShopPage});
    EXPECT_TRUE(Gui().ShopView->object().activeInTree());
    // Asserted first, so that the active view below can only be the work of ShowGift, which has to
    // take effect before it returns.
    ASSERT_FALSE(Gui().GiftView->object().activeSelf());
    GUIManager::ShowGift();
    EXPECT_TRUE(Gui().GiftView->object().activeSelf());
}

TEST_F(GuiManagerTest, RemoveAdsButtonHidesOnceAdsAreRemoved) {
    EXPECT_TRUE(Gui().RemoveAds->activeSelf());
    SettingsManager::SetRemoveAds(true);
    // The button follows the setting as frames run, so a frame passes before each look at it.
    RunFrames(1);
    EXPECT_FALSE(Gui().RemoveAds->activeSelf());
    SettingsManager::SetRemoveAds(false);
    RunFrames(1);
    EXPECT_TRUE(Gui().RemoveAds->activeSelf());
}

// Shown again, the button pulses once and settles back at its own size.
TEST_F(GuiManagerTest, RemoveAdsButtonPulsesWhenItAppears) {
    ASSERT_NE(Gui().RemoveAds->GetComponent<RemoveAdsView>(), nullptr);
    // The pulse starts when the button appears, so it is hidden for a frame first.
    SettingsManager::SetRemoveAds(true);
    RunFrames(1);
    SettingsManager::SetRemoveAds(false);
    RunFrames(15);  // the swell takes a quarter of a second
    // A lower bound near the peak and not an exact size, which leaves room for where the frame
    // falls in the swell.
    EXPECT_GT(Gui().RemoveAds->transform().localScale().x, 1.04f);
    // Forty more frames cover the way back; a scale of 1 at the end shows that the pulse does not
    // repeat or leave the button enlarged.
    RunFrames(40);
    EXPECT_FLOAT_EQ(Gui().RemoveAds->transform().localScale().x, 1.0f);
}

TEST_F(GuiManagerTest, SplashCoversTheScreenWhileTheWalletIsNotReady) {
    RunFrames(5);
    // Without a ready wallet here, the hidden splash would say nothing about the rule.
    ASSERT_TRUE(IdleManager::IsReady());
    EXPECT_FALSE(Gui().Splash->activeSelf());
    // Removing the idle manager is the only change between the two checks, so the splash must come
    // from the missing wallet.
    engine::Engine::DestroyNow(IdleManager::Instance()->object());
    RunFrames(1);
    EXPECT_TRUE(Gui().Splash->activeSelf());
}

TEST_F(GuiManagerTest, GainsGoToTheirOwnLabels) {
    // Each currency gets its own amount, so a gain sent to the wrong label shows. Souls come twice
    // and must add up, 400 + 1 = 401, instead of the second replacing the first.
    GUIManager::BloodCurrencyGained(2);
    GUIManager::NetherCurrencyGained(30);
    GUIManager::SoulsCurrencyGained(400);
    GUIManager::SoulsCurrencyGained(1);
    EXPECT_EQ(Gui().BloodCurrencyGain->amount, 2);
    EXPECT_EQ(Gui().NetherCurrencyGain->amount, 30);
    EXPECT_EQ(Gui().SoulsCurrencyGain->amount, 401);
}

TEST_F(GuiManagerTest, NoEndlessPopupUnlessAsked) {
    EXPECT_FALSE(Gui().EndlessPopupView->object().activeSelf());
}

// Back from an endless battle: the main screen reopens the endless popup, which settles the ask.
class GuiManagerEndlessTest : public DataFolderTest {};

TEST_F(GuiManagerEndlessTest, ReturnFromEndlessReopensItsPopup) {
    // RestoreView returns a reference, so the ask is set by assigning to it. That has to happen
    // before the main screen loads, which is why this test loads the scene itself and does not use
    // the home fixture.
    EndlessManager::RestoreView() = true;
    engine::Scenes::Register(1, "Main", HomeScreen::Build);
    engine::Scenes::Load(1);
    RunFrames(2);
    ASSERT_NE(GUIManager::Instance(), nullptr);
    EXPECT_TRUE(GUIManager::Instance()->EndlessPopupView->object().activeSelf());
    // The ask must be cleared once served, or the next load of the main screen would open the
    // popup again.
    EXPECT_FALSE(EndlessManager::RestoreView());
}

// Reported while no main screen is loaded, gains are not kept for the next one.
TEST_F(GuiManagerEndlessTest, GainsWithoutAMainScreenAreDropped) {
    // With an empty scene loaded there is no GUI manager, and the three calls below have to cope
    // with that.
    LoadEmptyScene();
    GUIManager::BloodCurrencyGained(5);
    GUIManager::NetherCurrencyGained(6);
    GUIManager::SoulsCurrencyGained(7);
    engine::Scenes::Register(1, "Main", HomeScreen::Build);
    engine::Scenes::Load(1);
    RunFrames(2);
    const GUIManager* gui = GUIManager::Instance();
    ASSERT_NE(gui, nullptr);
    // The amounts reported were 5, 6 and 7, so a gain that was kept would also show which currency
    // it came from.
    EXPECT_EQ(gui->BloodCurrencyGain->amount, 0);
    EXPECT_EQ(gui->NetherCurrencyGain->amount, 0);
    EXPECT_EQ(gui->SoulsCurrencyGain->amount, 0);
}

}  // namespace
}  // namespace dusk::test
