// The piggy bank: capacities by level, the share that must be in the jar, clamping and dropped
// events, one event every tenth frame, the purchase that pays into the wallet and levels up, and
// a jar never sold empty or without a configuration; the popup's texts for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/PiggyBankEventService.h"
#include "shop/PiggyBankManager.h"
#include "shop/PiggyBankPopupView.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/StyleGuide.h"

namespace dusk::test {
namespace {

constexpr const char* kConfig = R"({"percentageRequiredToCollect":0.5,"baseReward":100,
    "maxLevel":3,"rewardGrowthPerLevel":50,
    "eventRewards":{"stageCleared":10,"piggyBankRedeemed":7,"dailyQuestCompleted":60}})";

class PiggyBankTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartIdle();
        ASSERT_NE(PiggyBankEventService::Instance(), nullptr);
        PiggyBankEventService::Instance()->eventQueue.clear();
        bank =
            &engine::Scenes::Active()->CreateObject("PiggyBank").AddComponent<PiggyBankManager>();
        for (int i = 0; i < 10 && !bank->IsLoaded; ++i) RunFrames(1);
        ASSERT_TRUE(bank->IsLoaded);
        bank->LoadConfig(kConfig);
    }
    // Lets ten frames pass: one queued event is taken.
    static void Tenth() { RunFrames(10); }
    PiggyBankManager* bank = nullptr;
};

TEST_F(PiggyBankTest, CapacityGrowsByLevelAndStopsAtTheLastLevel) {
    const int capacities[] = {100, 150, 200, 250};
    for (int level = 0; level <= 3; ++level) {
        bank->data->Level = level;
        EXPECT_EQ(bank->Capacity(), capacities[level]) << level;
    }
    bank->SetBlood(250);
    bank->OnCollected();
    EXPECT_EQ(bank->Level(), 3) << "a purchase at the last level keeps it";
    EXPECT_TRUE(bank->IsMaxLevel());
}

TEST_F(PiggyBankTest, TheJarIsSoldFromHalfItsCapacityAndNeverEmptyOrWithoutAConfiguration) {
    bank->data->Level = 1;  // capacity 150
    EXPECT_EQ(bank->PercentageRequiredString(), "50");
    bank->SetBlood(74);
    EXPECT_FALSE(bank->CanCollect());
    bank->SetBlood(75);
    EXPECT_TRUE(bank->CanCollect());
    bank->LoadConfig("{}");
    bank->data->Blood = 0;
    EXPECT_EQ(bank->Capacity(), 0);
    EXPECT_FALSE(bank->CanCollect()) << "capacity 0: not sold";
    bank->LoadConfig("not json");
    EXPECT_FALSE(bank->CanCollect());
    EXPECT_EQ(bank->GetEventReward("stageCleared"), 0);
}

// A jar the game cannot sell right (a negative capacity or drop, a share above the whole) is
// refused with its key named, and the jar in use stays.
TEST_F(PiggyBankTest, AValueOutOfRangeIsRefusedAndTheJarInUseStays) {
    for (const char* hostile : {R"({"baseReward":-300,"maxLevel":3})",
                                R"({"percentageRequiredToCollect":5,"baseReward":100})",
                                R"({"baseReward":100,"eventRewards":{"stageCleared":-8}})"}) {
        SCOPED_TRACE(hostile);
        bank->LoadConfig(hostile);
        EXPECT_EQ(bank->Capacity(), 100);
        EXPECT_EQ(bank->GetEventReward("stageCleared"), 10);
    }
    const auto logs = LogTexts();
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& t) {
                                return t.find("\"Piggy Bank\" was refused") != std::string::npos;
                            }),
              3);
}

TEST_F(PiggyBankTest, EventsFillOnePerTenthFrameClampedAndDroppedWhenFull) {
    EventManager::ON_STAGE_COMPLETED(0);
    EventManager::ON_STAGE_COMPLETED(1);
    Tenth();
    EXPECT_EQ(bank->Blood(), 10) << "two events in one frame: one now";
    Tenth();
    EXPECT_EQ(bank->Blood(), 20);
    bank->SetBlood(95);
    EventManager::ON_STAGE_COMPLETED(2);
    EventManager::ON_STAGE_COMPLETED(3);
    Tenth();
    EXPECT_EQ(bank->Blood(), 100) << "clamped to the capacity";
    Tenth();
    EXPECT_EQ(bank->Blood(), 100);
    EXPECT_TRUE(PiggyBankEventService::Instance()->eventQueue.empty()) << "dropped when full";
    EXPECT_EQ(bank->GetEventReward("noSuchEvent"), 0);
}

TEST_F(PiggyBankTest, BuyingPaysTheJarIntoTheWalletAndTheRedemptionFillsTheNextJar) {
    bank->SetBlood(80);
    EventManager::ON_STAGE_COMPLETED(0);  // waiting when the jar is bought
    const double blood = IdleManager::PremiumCurrency();
    bank->OnCollected();
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "in the wallet at once";
    EXPECT_EQ(bank->Blood(), 0);
    EXPECT_EQ(bank->Level(), 1);
    EXPECT_TRUE(DataManager::Queue().contains(PiggyBankManager::StaticKey));
    Tenth();
    Tenth();
    EXPECT_EQ(bank->Blood(), 17) << "the waiting event, then the redemption's reward";
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The popup's texts for a jar at a level and with some Blood in it.
struct PopupCase {
    const char* name;
    int level;
    float blood;
    std::string shown;     // the jar's Blood as the popup writes it, before the icon
    std::string level1;    // the level shown
    size_t capacityLines;  // one at the last level, two below it
    bool buyable;
    const char* info;  // the start of the info text
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
class PiggyBankPopup : public PiggyBankTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(PiggyBankPopup, ShowsTheJarItsLevelCapacityAndWhatToDo) {
    const PopupCase& c = GetParam();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Popup");
    auto& view = o.AddComponent<PiggyBankPopupView>();
    auto label = [&o](const char* name) {
        return &o.CreateChild(name).AddComponent<engine::ui::Label>();
    };
    view.bloodTMP = label("Blood");
    view.levelTMP = label("Level");
    view.capacityTMP = label("Capacity");
    view.infoTMP = label("Info");
    view.buyBTN = &o.CreateChild("Buy").AddComponent<engine::ui::Button>();
    bank->data->Level = c.level;
    bank->data->Blood = c.blood;
    RunFrames(2);
    const std::string icon = StyleGuide::CurrencyIconString(CurrencyType::Blood, 150);
    EXPECT_EQ(view.bloodTMP->text, c.shown + icon);
    EXPECT_EQ(view.levelTMP->text, c.level1);
    const std::string& capacity = view.capacityTMP->text;
    EXPECT_EQ(static_cast<size_t>(std::count(capacity.begin(), capacity.end(), '\n')) + 1,
              c.capacityLines)
        << capacity;
    EXPECT_EQ(view.buyBTN->interactable, c.buyable);
    EXPECT_EQ(view.infoTMP->text.find(c.info), 0u) << view.infoTMP->text;
    EXPECT_EQ(PiggyBankPopupView::Instance(), &view);
}

INSTANTIATE_TEST_SUITE_P(
    Jars, PiggyBankPopup,
    testing::Values(PopupCase{"LevelZeroShowsAsOneAndAlmostHalfIsNotSold", 0, 49.9f, "49", "1", 2,
                              false, "Play on"},
                    PopupCase{"HalfFullIsSold", 0, 50, "50", "1", 2, true, "Buy it"},
                    PopupCase{"TheLastLevelHasOneCapacityLine", 3, 250, "250", "4", 1, true,
                              "Buy it"},
                    PopupCase{"AnEmptyJarIsNeverSold", 2, 0, "0", "3", 2, false, "Play on"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
