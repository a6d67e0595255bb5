// The campaign page's difficulty picker and kingdom selection played by taps over the whole
// game: the picker opens once Hard is open and picks a difficulty; the kingdom button opens the
// selection screen, whose second kingdom explains its lock until the first kingdom's Hard opens.
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/kingdoms/KingdomSelectionButton.h"
#include "campaign/kingdoms/KingdomSelectionView.h"
#include "core/patch/PatchManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"
#include "scenes/KingdomSelectionScreen.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

constexpr const char* kPage = "HomeCanvas/Pages/Content/CampaignPage";
constexpr const char* kScreen = "KingdomSelection";

class KingdomSelectionRunTest : public GameRunTest {
  protected:
    void Tap(const std::string& path) { Play("tap-object " + path); }
    static std::string Picker(const char* difficulty) {
        return std::string(kPage) + "/Difficulty/" + difficulty;
    }
    static const ConfirmationView* Dialog() {
        return ConfirmationController::Instance()->helper.ConfirmationView.get();
    }
};

TEST_F(KingdomSelectionRunTest, ThePickerShowsOnceHardIsOpenAndPicksADifficulty) {
    Start(true);
    auto& group = Get<engine::ui::CanvasGroup>(std::string(kPage) + "/Difficulty");
    EXPECT_EQ(group.alpha, 0) << "a new player has only Normal";
    EXPECT_EQ(KingdomSelectionScreen::Command({"progress", "0", "Hell", "2"}),
              "campaign: kingdom 0 at Hell stage 2");
    RunFor(0.5);
    EXPECT_EQ(group.alpha, 1);
    Tap(Picker("Hell"));
    EXPECT_TRUE(CampaignDifficultySelector::Selecting());
    Tap(Picker("Hard"));
    RunFor(0.5);
    EXPECT_EQ(CampaignManager::Instance()->CurrentDifficulty(), StageDifficulty::Hard);
    EXPECT_FALSE(CampaignDifficultySelector::Selecting());
    EXPECT_FALSE(Object(Picker("Hell")).activeSelf()) << "collapsed to the current one";
}

TEST_F(KingdomSelectionRunTest, TheSecondKingdomExplainsItsLockThenIsChosen) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the screen
    Tap(std::string(kPage) + "/KingdomButton");
    ASSERT_TRUE(Object(kScreen).activeSelf());
    Tap(std::string(kScreen) + "/Toggles/Kingdom2");
    RunFor(0.5);
    Tap(std::string(kScreen) + "/Select");
    RunFor(0.5);
    ASSERT_TRUE(Dialog()->object().activeInTree());
    // Headed by the kingdom the player pressed, not the one whose Hard opens it.
    EXPECT_EQ(Dialog()->TitleLabel->text, "Kingdom 2");
    EXPECT_NE(Dialog()->QuestionText->text.find("kingdom 1"), std::string::npos);
    Tap(Dialog()->YesButton->object().Path());
    EXPECT_TRUE(Object(kScreen).activeSelf());
    EXPECT_EQ(CampaignManager::Instance()->CurrentKingdom(), 0);
    Tap(std::string(kScreen) + "/Back");
    EXPECT_FALSE(Object(kScreen).activeSelf());

    KingdomSelectionScreen::Command({"progress", "0", "Hard", "0"});
    RunFor(0.5);
    EXPECT_TRUE(CampaignManager::K2Unlocked());
    Tap(std::string(kPage) + "/KingdomButton");
    RunFor(0.2);
    // Opened again on the current kingdom, its toggle on.
    EXPECT_EQ(Get<engine::ui::PageSwiper>(std::string(kScreen) + "/Pages").currentPage(), 0);
    EXPECT_TRUE(Get<engine::ui::Toggle>(std::string(kScreen) + "/Toggles/Kingdom1").isOn());
    EXPECT_FALSE(Get<engine::ui::Toggle>(std::string(kScreen) + "/Toggles/Kingdom2").isOn());
    Tap(std::string(kScreen) + "/Toggles/Kingdom2");
    RunFor(0.5);
    EXPECT_EQ(Get<KingdomSelectionView>(kScreen).Index, 1);
    EXPECT_FALSE(Get<KingdomSelectionButton>(std::string(kScreen) + "/Select")._locked);
    Tap(std::string(kScreen) + "/Select");
    ASSERT_TRUE(RunUntil([] { return CampaignManager::Instance()->CurrentKingdom() == 1; }));
    EXPECT_FALSE(Object(kScreen).activeSelf());
}

}  // namespace
}  // namespace dusk::test
