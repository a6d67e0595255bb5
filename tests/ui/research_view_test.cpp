// One research panel: what it shows below and at the last tier, the minion views that show
// nothing, and buying with exactly enough Blood.
#include "economy/views/ResearchUpgradeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/ResearchManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {
namespace {

// Builds the stone's record, with the costs held as a JSON array. The entry at the current tier is
// the next price: at tier 1, costs of 50, 75 and 100 ask for 75.
std::shared_ptr<ResearchModifier> Record(int tier, int tierMax, double modifier,
                                         std::vector<double> costs) {
    auto list = std::make_shared<JSONArray>();
    for (double c : costs) list->m_List.push_back(std::make_shared<JSONNumber>(JSONNumber{c}));
    return std::make_shared<ResearchModifier>(tier, tierMax, modifier, list, "summoningStone");
}

// The view draws the record that ResearchManager holds, so a test puts one in, runs a frame and
// reads the labels. The parts are wired here by hand, since the panel is built from bare objects.
class ResearchViewTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartIdle();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Panel");
        view = &o.AddComponent<ResearchUpgradeView>();
        research = &o.CreateChild("Research");
        complete = &o.CreateChild("Complete");
        view->Research = research;
        view->Complete = complete;
        view->ModifierTMP = &o.CreateChild("Modifier").AddComponent<engine::ui::Label>();
        view->CompleteModifierTMP = &o.CreateChild("Done").AddComponent<engine::ui::Label>();
        view->UpgradeTMP = &o.CreateChild("Upgrade").AddComponent<engine::ui::Label>();
        view->UpgradeButton = &o.CreateChild("Button").AddComponent<engine::ui::Button>();
        view->Progress = &o.CreateChild("Bar").AddComponent<engine::ui::Slider>();
    }
    // Replaces the shared record and runs one frame, in which the view redraws itself. The record
    // is given away here, so tests read the tier back through ResearchManager.
    void Show(std::shared_ptr<ResearchModifier> r) {
        ResearchManager::SetSummoningStone(std::move(r));
        RunFrames(1);
    }
    ResearchUpgradeView* view = nullptr;
    engine::SceneObject* research = nullptr;
    engine::SceneObject* complete = nullptr;
};

TEST_F(ResearchViewTest, BelowTheLastTierShowsGainPriceAndProgress) {
    // The total shown is the tier times the modifier, here 1 x 0.02 as 2%. The gain is one more
    // step of 0.02, and the price is costs[1], 75.
    Show(Record(1, 3, 0.02, {50, 75, 100}));
    EXPECT_TRUE(research->activeSelf());
    EXPECT_FALSE(complete->activeSelf());
    EXPECT_TRUE(view->UpgradeButton->interactable);
    EXPECT_EQ(view->ModifierTMP->text, "2%");
    EXPECT_EQ(view->CompleteModifierTMP->text, "");
    // rfind from position 0 that yields 0 is a starts-with test. It leaves open what follows the
    // price.
    EXPECT_EQ(view->UpgradeTMP->text.rfind("<size=175%>+2%</size>\n75 ", 0), 0u)
        << view->UpgradeTMP->text;
    EXPECT_EQ(view->Progress->maxValue, 3);
    EXPECT_EQ(view->Progress->value(), 1);
}

TEST_F(ResearchViewTest, AtTheLastTierShowsCompleteAndAPressDoesNothing) {
    Show(Record(2, 2, 1, {100, 200}));
    // Show has already drawn a frame in the default percent format, so a changed format needs
    // another frame. Tier 2 x modifier 1 then reads 2s.
    view->Format = ResearchUpgradeView::FormatType::Time;
    RunFrames(1);
    EXPECT_FALSE(research->activeSelf());
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(view->UpgradeButton->interactable);
    EXPECT_EQ(view->CompleteModifierTMP->text, "2s");
    EXPECT_EQ(view->ModifierTMP->text, "");
    const double blood = IdleManager::PremiumCurrency();
    // Called directly, past the disabled button, so the view itself has to refuse a purchase at
    // the last tier.
    view->PressedButton();
    EXPECT_EQ(ResearchManager::SummoningStone()->tier, 2);
    EXPECT_EQ(IdleManager::PremiumCurrency(), blood);
}

TEST_F(ResearchViewTest, AZeroGainHasNoPlusSign) {
    // With a modifier of 0 the gain is 0, and a text starting with +0 would fail the prefix test
    // below.
    Show(Record(0, 3, 0, {50}));
    view->Format = ResearchUpgradeView::FormatType::Raw;
    RunFrames(1);
    EXPECT_EQ(view->UpgradeTMP->text.rfind("<size=175%>0</size>", 0), 0u) << view->UpgradeTMP->text;
}

TEST_F(ResearchViewTest, AMinionViewShowsAndSellsNothing) {
    view->Generator = GeneratorType::Zombie;
    // A marker text: it tells a label the view never wrote from one it wrote as empty.
    view->ModifierTMP->text = "untouched";
    Show(Record(0, 3, 0.02, {50}));
    EXPECT_EQ(view->ModifierTMP->text, "untouched");
    // 500 more Blood covers the price of 50, so a tier that stays at 0 cannot be put down to a
    // lack of Blood.
    IdleManager::AddPremiumCurrency(500, 0);
    view->PressedButton();
    EXPECT_EQ(ResearchManager::SummoningStone()->tier, 0);
}

TEST_F(ResearchViewTest, ExactlyEnoughBloodBuysTheTierAndLeavesNone) {
    Show(Record(0, 3, 0.02, {50}));
    // Adds only the difference, so any starting balance ends at 50: from 20 it would add 30. The
    // check after it stops the test if the balance is not exact, because the case is about price
    // and balance being equal.
    IdleManager::AddPremiumCurrency(50 - IdleManager::PremiumCurrency(), 0);
    ASSERT_EQ(IdleManager::PremiumCurrency(), 50);
    view->PressedButton();
    EXPECT_EQ(ResearchManager::SummoningStone()->tier, 1);
    EXPECT_EQ(IdleManager::PremiumCurrency(), 0);
}

}  // namespace
}  // namespace dusk::test
