// The whole game's shop page: on a Friday it offers the three value packs under the day's deals
// (pictures shop_friday.png and shop_friday_packs.png in $DUSK_SHOT_DIR or the temporary
// folder); a pack bought there is credited once, and a purchase cut short by a kill comes again
// at the restart and is paid once; the piggy bank filled by cleared stages is bought through
// its popup (piggy_bank.png); the battle pass's entry counts kills into tiers, its premium
// bought in its popup lifts the daily limit (battle_pass_button.png, battle_pass_premium.png),
// and once that season is past its rewards are offered at start and paid once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
#include "core/save/DataManager.h"
#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/backend/DeviceId.h"
#include "platform/store/PendingPurchases.h"
#include "platform/store/Store.h"
#include "shop/BattlePassManager.h"
#include "shop/PiggyBankEventService.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopView.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

constexpr const char* kScroll = "HomeCanvas/Pages/Content/ShopPage/Scroll";
constexpr const char* kValueList =
    "HomeCanvas/Pages/Content/ShopPage/Scroll/Content/ValuePacks/Body/List";

class ShopRun : public GameRunTest {
  protected:
    // 2027-01-01 is a Friday.
    static void ToFriday() {
        Clock().SetTime(DateTimeManager::ToTicks(sys_days(2027y / January / 1) + hours(10)));
        // Value packs are offered only once the starter pack is not, whatever day the test runs.
        if (auto* offers = VladSpecialOffersManager::Instance()) offers->PurchasedStarterPack();
    }
    void OpenShop() {
        PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
        Play("tap-object HomeCanvas/Menu/ShopTab");
        RunFor(1);
    }
};

TEST_F(ShopRun, OnAFridayTheValuePacksShowUnderTheDealsAndOneIsBoughtOnce) {
    Start(true);
    ToFriday();
    OpenShop();
    ShopView& shop = *ShopView::Instance();
    ASSERT_TRUE(shop.Initialized);
    EXPECT_EQ(shop.DealsContent->childCount(), 8u) << "the gift's tile and seven deals";
    ASSERT_EQ(Object(kValueList).childCount(), 3u);
    Shot("shop_friday.png");
    Get<engine::ui::ScrollView>(kScroll).SetVerticalNormalizedPosition(0.62f);
    RunFor(0.5);
    Shot("shop_friday_packs.png");

    const double blood = IdleManager::PremiumCurrency();
    Play(std::string("tap-object ") + kValueList + "/" + Object(kValueList).child(1).name +
         "/Entry");
    ASSERT_NE(platform::Store::Instance().OpenPurchase(), nullptr);
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(0.5);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 1400) << "value pack II";
    EXPECT_EQ(shop.valuePacksBought, std::vector<int32_t>{1});
    RunFor(0.5);
    EXPECT_FALSE(
        Object(kValueList).child(1).GetComponentInChildren<engine::ui::Button>()->interactable);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
}

TEST_F(ShopRun, APurchaseCutShortByAKillIsPaidOnceAfterTheRestart) {
    Start(true);
    const double blood = IdleManager::PremiumCurrency();
    // Bought, then the game was killed before the completion reached its entry.
    {
        platform::PendingPurchases pending(dir / "store.pending");
        pending.Add("com.quillmoss.duskbinder.small_blod_dose", platform::StoreReceiptKey());
    }
    engine::Engine::Get().Reset();
    Start(false);
    RunFor(1);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 160) << "the first blood pack, doubled";
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    // Once more: finished, so nothing more, and the payout was on disk.
    engine::Engine::Get().Reset();
    Start(false);
    RunFor(1);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 160);
}

TEST_F(ShopRun, ThePiggyBankFillsFromClearedStagesAndIsBoughtIntoTheWallet) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    // The game's scenes do not hold the jar yet: the test gives the home screen one.
    auto& bank =
        engine::Scenes::Active()->CreateObject("PiggyBank").AddComponent<PiggyBankManager>();
    ASSERT_TRUE(RunUntil([&] { return bank.IsLoaded; }, 60));
    RunFor(0.2);
    PiggyBankEventService::Instance()->eventQueue.clear();
    ASSERT_EQ(bank.Capacity(), 300) << "assets/remote: base 300";
    for (int i = 0; i < 20; ++i) EventManager::ON_STAGE_COMPLETED(0);
    RunFor(4);
    // Twenty stages of 8 Blood, and what the start itself dropped in.
    const float jar = bank.Blood();
    EXPECT_GE(jar, 160);
    ASSERT_TRUE(bank.CanCollect());
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/PiggyBankButton");
    const std::string popup = "HomeCanvas/HomePopups/PiggyBankPopup/Window";
    ASSERT_TRUE(Object(popup).activeInTree());
    EXPECT_EQ(Get<engine::ui::Label>(popup + "/Amount").text,
              std::to_string(static_cast<int>(jar)) + " / 300");
    Shot("piggy_bank.png");
    const double blood = IdleManager::PremiumCurrency();
    Play("tap-object " + popup + "/Buy");
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(0.5);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, jar) << "the jar, in the wallet";
    EXPECT_EQ(bank.Level(), 1);
    EXPECT_EQ(bank.Capacity(), 450);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    RunFor(1);
    EXPECT_EQ(bank.Blood(), 15) << "the redemption's reward starts the next jar";
    EXPECT_FALSE(Get<engine::ui::Button>(popup + "/Buy").interactable) << "not sold this empty";
}

TEST_F(ShopRun, ThePassCountsKillsItsPremiumConvertsTheHeldExperienceAndItsPastSeasonPaysOnce) {
    using battle_pass::BattlePassManager;
    Start(true);
    PatchManager::PatchRewardClaimed();
    // New Year's Day of the first season: a free player has one tier open.
    Clock().SetTime(DateTimeManager::ToTicks(sys_days(2026y / January / 1) + hours(10)));
    RunFor(0.2);
    ASSERT_NE(BattlePassManager::Season(), nullptr) << "assets/remote: a season for January";
    const std::vector<int32_t>& costs = BattlePassManager::Settings().TierExpCost;
    for (int i = 0; i < 450; ++i) EventManager::ON_ENEMY_KILLED_ANY();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 1);
    EXPECT_EQ(BattlePassManager::CurrentExp(), 450 - costs.at(0)) << "held by the day's limit";
    RunFor(0.2);
    const std::string entry = "HomeCanvas/Pages/Content/CampaignPage/BattlePassButton";
    EXPECT_EQ(Get<engine::ui::Label>(entry + "/Tier/Text").text, "1");
    EXPECT_TRUE(Object(entry + "/Claim").activeSelf()) << "tier 1's free reward waits";
    Shot("battle_pass_button.png");

    Play("tap-object " + entry);
    const std::string popup = "HomeCanvas/HomePopups/BattlePassPremiumPopup/Window";
    ASSERT_TRUE(Object(popup).activeInTree());
    for (const char* product : {"didozo_pass_b", "didozo_pass_c", "didozo_pass_d"})
        EXPECT_FALSE(Object(popup + "/" + product).activeSelf()) << product;
    Shot("battle_pass_premium.png");
    Play("tap-object " + popup + "/Close");
    EXPECT_FALSE(Object(popup).activeInTree()) << "closed by mouse";
    Play("tap-object " + entry);
    ASSERT_TRUE(Object(popup).activeInTree());
    Play("tap-object " + popup + "/didozo_pass_a");
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(0.5);
    EXPECT_TRUE(BattlePassManager::Premium());
    int tier = 1, exp = 450 - costs.at(0);
    for (; exp >= costs.at(static_cast<size_t>(tier)); ++tier)
        exp -= costs.at(static_cast<size_t>(tier));
    EXPECT_GT(tier, 1);
    EXPECT_EQ(BattlePassManager::CurrentTier(), tier) << "the held experience converted";
    EXPECT_EQ(BattlePassManager::CurrentExp(), exp);
    EXPECT_FALSE(Object(popup).activeInTree()) << "the purchase closes the offer";
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    Play("tap-object " + entry);
    EXPECT_FALSE(Object(popup).activeInTree()) << "not offered twice in a season";
    DataManager::SaveAll();  // closed after the quiet time the save pump waits for
    EXPECT_TRUE(std::filesystem::exists(dir / "Saves" / BattlePassManager::StaticKey));

    // Restarted today, that season is past: its unclaimed rewards are offered once and granted,
    // and the pass and its tiers came back from the save.
    engine::Engine::Get().Reset();
    Start(false);
    const std::string question = "Dialogs/ConfirmationController/ConfirmationView";
    ASSERT_TRUE(Object(question).activeInTree()) << "the past season's rewards are offered";
    Play("tap-object " + question + "/YesButton");
    const battle_pass::SeasonData& past = BattlePassManager::Instance()->save->Seasons[1];
    EXPECT_TRUE(past.Premium);
    EXPECT_EQ(past.Tier, tier);
    EXPECT_EQ(past.FreeRewardsClaimed.size(), static_cast<size_t>(tier));
    EXPECT_EQ(past.PremiumRewardsClaimed.size(), static_cast<size_t>(tier));
    EXPECT_FALSE(past.RewardAvailable());
    DataManager::SaveAll();  // closed after the quiet time the save pump waits for
    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_FALSE(Object(question).activeInTree()) << "granted once, not offered again";
}

}  // namespace
}  // namespace dusk::test
