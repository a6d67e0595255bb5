// The whole game's shop page: on a Friday it offers the three value packs under the day's deals
// (pictures shop_friday.png and shop_friday_packs.png in $DUSK_SHOT_DIR or the temporary
// folder); a pack bought there is credited once, and a purchase cut short by a kill comes again
// at the restart and is paid once; the piggy bank filled by cleared stages is bought through
// its popup (piggy_bank.png).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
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
#include "shop/PiggyBankEventService.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopView.h"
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
    // The home screen holds the jar.
    ASSERT_TRUE(RunUntil([] { return PiggyBankManager::IsReady(); }, 60));
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    ASSERT_EQ(bank.object().scene(), engine::Scenes::Active());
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

}  // namespace
}  // namespace dusk::test
