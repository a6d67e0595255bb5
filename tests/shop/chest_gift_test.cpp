// The daily gift chest: the count label and button through a day's claims, the day boundary at
// 04:00 UTC, ad removal, a failed ad, the total across days, and the claims that must give
// nothing and count nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <string>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "shop/ChestGiftController.h"
#include "shop/ChestGiftView.h"
#include "tests/liveops/QuestFixture.h"
#include "tests/support/FixedRemoteConfig.h"
#include "tests/support/LocalAds.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using engine::SceneObject;

// One controller and one hand-built entry share the day's claims. A test presses through the view,
// then checks the outcome in three places: the view's parts, the controller's counters and the
// chests in the bag.
class ChestGiftTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // Ten in the morning is well past the 04:00 boundary, so a test that leaves the clock
        // alone stays within one gift day.
        SetNow(Utc(2026y / June / 3, 10));
        Start();
        test::StartAds();
        SceneObject& o = engine::Scenes::Active()->CreateObject("ChestGiftController");
        gift = &o.AddComponent<ChestGiftController>();
        // The controller gets a frame to start before its configuration and item are replaced by
        // hand, so that its own start does not come after them.
        RunFrames(1);
        // Two free claims and four ad claims make up the 6 of the count label.
        gift->_config = Gift(2, 4);
        // The item is held apart from the configuration, so setting the configuration alone would
        // not choose the chest given here.
        gift->Reward = InventoryManager::Database(ItemType::Chest)->GetItem(0);
        SceneObject& e = engine::Scenes::Active()->CreateObject("Entry");
        view = &e.AddComponent<ChestGiftView>();
        view->button = &e.CreateChild("Claim").AddComponent<engine::ui::Button>();
        view->countTMP = &e.CreateChild("Count").AddComponent<engine::ui::Label>();
        view->priceTMP = &e.CreateChild("Price").AddComponent<engine::ui::Label>();
        view->adsContainer = &e.CreateChild("Ads");
        view->Collected = &e.CreateChild("Collected");
        RunFrames(1);
    }
    void TearDown() override {
        // The setting is not part of the fixture's objects, so it is put back here; otherwise
        // later tests could collect ad claims without an ad.
        SettingsManager::SetRemoveAds(false);
        QuestTest::TearDown();
    }
    // The amount keeps its default; the tests count on one chest for each claim.
    static GiftConfig Gift(int free, int ads) {
        GiftConfig c;
        c.reward.type = RewardType::Item;
        c.reward.itemType = ItemType::Chest;
        c.FreeClaims = free;
        c.AdClaims = ads;
        return c;
    }
    // Presses the entry's button and lets a frame pass.
    void Press() {
        // The handler is called directly, so a disabled button does not stop the press and the
        // claim has to make its own check.
        view->OnClick();
        RunFrames(1);
    }
    static long Chests() { return std::ranges::distance(InventoryManager::ChestsBag()->Slots()); }
    // Adds up the amounts in the slots, because several chests can share one slot.
    static int Stacked() {
        int n = 0;
        for (const auto& s : InventoryManager::ChestsBag()->Slots()) n += s->Amount;
        return n;
    }

    ChestGiftController* gift = nullptr;
    ChestGiftView* view = nullptr;
};

TEST_F(ChestGiftTest, TheCountAndTheButtonFollowTheDaysClaims) {
    EXPECT_EQ(view->countTMP->text, "6/6");
    EXPECT_TRUE(view->priceTMP->object().activeSelf());
    EXPECT_EQ(view->priceTMP->text, "Free");
    Press();
    Press();
    EXPECT_EQ(view->countTMP->text, "4/6");
    // With the free claims used up, the price gives way to the ad mark, and the button stays
    // usable for the four ad claims.
    EXPECT_FALSE(view->priceTMP->object().activeSelf());
    EXPECT_TRUE(view->adsContainer->activeSelf());
    EXPECT_TRUE(view->button->interactable);
    for (int i = 0; i < 4; ++i) Press();  // four ads, each finishing at once
    EXPECT_EQ(view->countTMP->text, "0/6");
    EXPECT_TRUE(view->Collected->activeSelf());
    EXPECT_FALSE(view->button->interactable);
    EXPECT_EQ(Stacked(), 6);
    // Free and ad claims are kept in separate counters; the label shows what is left of both
    // together.
    EXPECT_EQ(gift->SaveData().CurrentFreeClaims, 2);
    EXPECT_EQ(gift->SaveData().CurrentAdClaims, 4);
    Press();
    EXPECT_EQ(Stacked(), 6) << "nothing is left today";
}

TEST_F(ChestGiftTest, ClaimsAt0359And0401UtcBelongToTwoDays) {
    // By the calendar this is June 4, but before 04:00 it still belongs to the gift day that began
    // on June 3.
    SetNow(Utc(2026y / June / 4, 3, 59));
    Press();
    Press();
    EXPECT_FALSE(ChestGiftController::HasFreeClaim());
    SetNow(Utc(2026y / June / 4, 4, 1));
    // The view needs a frame after the clock moves before its label can show the new day.
    RunFrames(1);
    EXPECT_TRUE(ChestGiftController::HasFreeClaim());
    EXPECT_EQ(view->countTMP->text, "6/6");
    Press();
    EXPECT_EQ(gift->SaveData().CurrentFreeClaims, 1);
    // Two claims before the boundary and one after it: the day's counter is back at 1 while the
    // total goes on to 3.
    EXPECT_EQ(ChestGiftController::TotalClaims(), 3);
}

TEST_F(ChestGiftTest, AdClaimsComeBackNextDayWithoutFreeClaims) {
    // With no free claims in the configuration, the new day has to be recognised from ad claims
    // alone.
    gift->_config = Gift(0, 2);
    Press();
    Press();
    EXPECT_FALSE(ChestGiftController::IsAvailable());
    SetNow(Utc(2026y / June / 4, 5));
    RunFrames(1);
    EXPECT_TRUE(ChestGiftController::IsAvailable()) << "a day of ad claims starts again too";
}

TEST_F(ChestGiftTest, AdRemovalCollectsAdClaimsAtOnceAndCountsThemAsAdClaims) {
    SettingsManager::SetRemoveAds(true);
    int ads = 0;
    auto h = EventManager::FREE_GIFT_COLLECTED.AddLambda([&](const EventSender&) { ++ads; });
    // The first two presses use the free claims, so only the third is an ad claim, and it must be
    // collected without waiting for a result.
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_EQ(gift->SaveData().CurrentAdClaims, 1);
    EXPECT_FALSE(view->waitingResult);
    // The event is raised for each gift, free or not, hence 3 here against one ad claim.
    EXPECT_EQ(ads, 3);
    // The handler refers to a local variable, so it must be removed before the test returns.
    EventManager::FREE_GIFT_COLLECTED.Remove(h);
}

TEST_F(ChestGiftTest, AFailedAdCountsNothing) {
    // Both free claims go first, so that whatever is collected afterwards would have to count as
    // an ad claim.
    Press();
    Press();
    view->waitingResult = true;  // an ad is on screen
    view->onFailedAd();
    EXPECT_FALSE(view->waitingResult);
    // The failure cleared the waiting flag, and a finished ad may pay only while that flag is set.
    view->onFinishedAd();  // another feature's ad finishing later pays nothing here
    EXPECT_EQ(gift->SaveData().CurrentAdClaims, 0);
    EXPECT_EQ(Stacked(), 2);
}

// One claim on June 3 and two on June 5 make a total of 3, although the daily counter starts again
// in between.
TEST_F(ChestGiftTest, TheTotalGrowsAcrossDaysUntilItIsReset) {
    Press();
    SetNow(Utc(2026y / June / 5, 12));
    RunFrames(1);
    Press();
    Press();
    EXPECT_EQ(ChestGiftController::TotalClaims(), 3);
    // Lets the queued save reach the file, so the next check reads the stored total and not the
    // one in memory.
    Pump();
    ASSERT_TRUE(FileRecord<GiftSaveFile>(ChestGiftController::StaticKey));
    EXPECT_EQ(FileRecord<GiftSaveFile>(ChestGiftController::StaticKey)->TotalClaims, 3);
    ChestGiftController::ResetClaimTotal();
    EXPECT_EQ(ChestGiftController::TotalClaims(), 0);
    // The reset clears the two claims of the current day along with the total.
    EXPECT_EQ(ChestGiftController::CurrentClaimed(), 0);
}

TEST_F(ChestGiftTest, WithoutAnItemNothingIsCountedAndTheButtonStaysDisabled) {
    gift->Reward = nullptr;
    RunFrames(1);
    EXPECT_FALSE(view->button->interactable);
    Press();
    // The event arrives without any press, so the counting behind it must also check that there is
    // an item to give.
    EventManager::ON_FREE_GIFT_COLLECTED();  // raised from elsewhere
    EXPECT_EQ(ChestGiftController::TotalClaims(), 0);
    EXPECT_EQ(ChestGiftController::CurrentClaimed(), 0);
}

// Quests, achievements and the piggy bank count the event: it is raised only for a gift given.
TEST_F(ChestGiftTest, AGiftTheBagRefusesRaisesNoCollectedEvent) {
    int raised = 0;
    auto counted =
        EventManager::FREE_GIFT_COLLECTED.AddLambda([&](const EventSender&) { ++raised; });
    // Makes the bag refuse chests while the free claims are still unused, so a refusal can only
    // come from the bag.
    InventoryManager::ChestsBag()->ForceMaxed = true;
    const int before = Stacked();
    Press();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Stacked(), before);
    EXPECT_EQ(ChestGiftController::TotalClaims(), 0);
    EXPECT_FALSE(ChestGiftController::CanClaim());
    InventoryManager::ChestsBag()->ForceMaxed = false;
    // The refused press used nothing up: the same claim works as soon as the bag has room.
    Press();
    EXPECT_EQ(raised, 1) << "a gift given is counted once";
    EXPECT_EQ(ChestGiftController::TotalClaims(), 1);
    EventManager::FREE_GIFT_COLLECTED.Remove(counted);
}

TEST_F(ChestGiftTest, AConfigurationNamingNoItemIsNotTaken) {
    const GiftConfig before = gift->_config;
    // A failed read must leave both the configuration and the chosen item as they were, and say so
    // in the log.
    gift->ReadConfig();  // the test's remote configuration has no "Daily Gift"
    EXPECT_EQ(gift->_config.FreeClaims, before.FreeClaims);
    EXPECT_NE(gift->Reward.get(), nullptr);
    const auto logs = LogTexts();
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& t) {
        return t.find("GiftController: Couldn't read config") != std::string::npos;
    }));
}

// A gift the game cannot give (a negative amount, claims without end) is refused with its key
// named, and the gift in use stays.
TEST_F(ChestGiftTest, AGiftOutOfRangeIsRefusedAndTheOneInUseStays) {
    const GiftConfig before = gift->_config;
    // The first text has a bad amount, the second a good reward with too many ad claims, so
    // neither the reward nor the counts may be taken over in part.
    for (const char* hostile :
         {R"({"reward":{"type":"Item","itemType":"Chest","amount":-1}})",
          R"({"reward":{"type":"Item","itemType":"Chest"},"AdClaims":999})"}) {
        SCOPED_TRACE(hostile);
        FixedRemoteConfig::Use(std::string(R"({"Daily Gift":)") + hostile + "}");
        gift->ReadConfig();
        EXPECT_EQ(gift->_config.reward.amount, before.reward.amount);
        EXPECT_EQ(gift->_config.AdClaims, before.AdClaims);
    }
    const auto logs = LogTexts();
    // Exactly one refusal is logged for each of the two texts.
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& t) {
                                return t.find("\"Daily Gift\" was refused") != std::string::npos;
                            }),
              2);
}

}  // namespace
}  // namespace dusk::test
