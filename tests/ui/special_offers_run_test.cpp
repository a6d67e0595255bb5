// The whole game's special offers: a first start offers the starter pack at the top of the shop
// page; the special-offers button opens Vlad's popup (special_offers.png in $DUSK_SHOT_DIR or
// the temporary folder), whose starter pack is bought once by input script. The popup closes,
// the page's section goes and the deals move up, the pack is not sold again, and a restart
// keeps it bought and the payout paid once. A pack left pending by a kill is paid once at a
// later start even when its offer is over by then.
#include <gtest/gtest.h>

#include <string>

#include "core/patch/PatchManager.h"
#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "platform/backend/DeviceId.h"
#include "platform/store/PendingPurchases.h"
#include "platform/store/Store.h"
#include "shop/ShopItemView.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kContent = "HomeCanvas/Pages/Content/ShopPage/Scroll/Content";
const std::string kStarter = std::string(kContent) + "/Starter";
const std::string kToggle = kStarter + "/Body/SpecialOffers";
constexpr const char* kPopup = "HomeCanvas/HomePopups/VladSpecialOffersPopup/Window";

int Chests() {
    int n = 0;
    for (const auto& slot : InventoryManager::ChestsBag()->SlotList()) n += slot->Amount;
    return n;
}

class SpecialOffersRun : public GameRunTest {
  protected:
    static float DealsTop() {
        return engine::ui::RectOf(Object(std::string(kContent) + "/Deals")).anchoredPosition().y;
    }
};

TEST_F(SpecialOffersRun, TheStarterPackIsBoughtOnceThroughVladsPopup) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
    Play("tap-object HomeCanvas/Menu/ShopTab");
    RunFor(1);
    ASSERT_TRUE(VladSpecialOffersManager::StarterPackOffered());
    ASSERT_TRUE(Object(kStarter).activeInTree()) << "a first start offers the starter pack";
    const float dealsBelowStarter = DealsTop();

    Play("tap-object " + kToggle);
    ASSERT_TRUE(Object(kPopup).activeInTree());
    RunFor(0.5);
    Shot("special_offers.png");
    const double blood = IdleManager::PremiumCurrency();
    const double nether = IdleManager::SoftCurrency();
    const int chests = Chests();
    Play(std::string("tap-object ") + kPopup + "/StarterPack");
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(0.5);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 500);
    // The income runs on beside it.
    EXPECT_GE(IdleManager::SoftCurrency() - nether, 50000);
    EXPECT_EQ(Chests() - chests, 1);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    EXPECT_TRUE(VladSpecialOffersManager::Instance()->StarterPackBought());
    EXPECT_FALSE(Object(kPopup).activeInTree()) << "the popup closes once the pack is bought";
    EXPECT_FALSE(Object(kStarter).activeSelf());
    EXPECT_FLOAT_EQ(DealsTop() - dealsBelowStarter, 250) << "the deals take the top again";

    // The page's own entry of the pack: the store does not sell an owned pack twice.
    Get<ShopItemView>(kStarter + "/Body/StarterPack").PressedButton();
    RunFor(0.5);
    EXPECT_EQ(platform::Store::Instance().OpenPurchase(), nullptr);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 500);

    engine::Engine::Get().Reset();
    Start(false);
    Play("tap-object HomeCanvas/Menu/ShopTab");
    RunFor(1);
    EXPECT_TRUE(VladSpecialOffersManager::Instance()->StarterPackBought());
    EXPECT_FALSE(Object(kStarter).activeSelf()) << "bought: gone for good";
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 500) << "paid once";
    EXPECT_LT(IdleManager::SoftCurrency() - nether, 100000);
}

TEST_F(SpecialOffersRun, AStarterPackLeftPendingIsPaidOnceAfterTheOfferIsOver) {
    Start(true);
    const double blood = IdleManager::PremiumCurrency();
    // By the next start the day of the offer has gone by; the pack was bought, and the game
    // killed before the completion reached an entry of it.
    VladSpecialOffersManager& offers = *VladSpecialOffersManager::Instance();
    offers.data->StarterTime.ticks -= 2 * 24 * 3600 * platform::DateTime::kTicksPerSecond;
    offers.Save();
    const DateTime opened = offers.StarterTime();
    while (DataManager::HasQueued()) DataManager::SaveQueuedEntry(*DataManager::NextQueuedKey());
    engine::Engine::Get().Reset();
    {
        platform::PendingPurchases pending(dir / "store.pending");
        pending.Add("com.quillmoss.duskbinder.starter_pack", platform::StoreReceiptKey());
    }
    Start(false);
    RunFor(1);
    ASSERT_EQ(VladSpecialOffersManager::Instance()->StarterTime(), opened);
    EXPECT_FALSE(VladSpecialOffersManager::StarterPackOffered());
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 500);
    EXPECT_TRUE(VladSpecialOffersManager::Instance()->StarterPackBought());
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    engine::Engine::Get().Reset();
    Start(false);
    RunFor(1);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 500) << "finished: not paid again";
}

}  // namespace
}  // namespace dusk::test
