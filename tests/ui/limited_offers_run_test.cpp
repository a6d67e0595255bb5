// The whole game's limited offers: an offer made by a cleared trigger stage shows its entry on
// the campaign page; the popup picks five rewards by taps and buys the size in the store's
// dialog, paying the picks once; and a purchase whose process ends, as a kill would, at any step
// of its delivery is paid exactly once after the restart (pictures limited_offer_popup.png and
// limited_offer_bought.png in $DUSK_SHOT_DIR or the temporary folder).
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "platform/Preferences.h"
#include "platform/store/Store.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedPurchaseDelivery.h"
#include "shop/LimitedPurchasePopupView.h"
#include "shop/ShopItemView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

constexpr const char* kEntry = "HomeCanvas/Pages/Content/CampaignPage/LimitedOffers/Button";
constexpr const char* kPopup = "HomeCanvas/HomePopups/LimitedPurchasePopup/Window";

class LimitedOffersRun : public GameRunTest {
  protected:
    void Restart() {
        ASSERT_TRUE(RunUntil(
            [] { return !DataManager::HasQueued() && !DataManager::SavesInFlight(); }, 600));
        engine::Engine::Get().Reset();
        Start(false);
        RunFor(1);
        ASSERT_TRUE(RunUntil([] { return LimitedManager::IsReady(); }, 120));
    }
    static size_t Offers() {
        size_t n = 0;
        for ([[maybe_unused]] const LimitedOffer& o : LimitedManager::Offers()) ++n;
        return n;
    }
    static int Chests() {
        int n = 0;
        for (const auto& slot : InventoryManager::ChestsBag()->SlotList()) n += slot->Amount;
        return n;
    }
    // A new offer for the fifth stage of the current kingdom, made now on `at`.
    void MakeOffer(DateTime at) {
        Clock().SetTime(DateTimeManager::ToTicks(at));
        RunFor(0.1);  // any earlier one expires
        EventManager::ON_STAGE_COMPLETED(4);
        RunFor(0.1);
    }
    // The entry, five picks of the Big size, its buy button and the store's Buy.
    void Buy() {
        Play(std::string("tap-object ") + kEntry);
        ASSERT_TRUE(Object(kPopup).activeInTree());
        engine::SceneObject& choices = Object(std::string(kPopup) + "/Rewards/Content");
        const std::vector<engine::SceneObject*> c = choices.children();
        ASSERT_GE(c.size(), 5u);
        for (int i = 0; i < 5; ++i) TapCentre(*c[static_cast<size_t>(i)]);
        ASSERT_TRUE(Get<engine::ui::Button>(std::string(kPopup) + "/BuyBig").interactable);
        Play(std::string("tap-object ") + kPopup + "/BuyBig");
        Play("tap-object Store/StoreDialog/Window/Buy");
        RunFor(1);
    }
};

TEST_F(LimitedOffersRun, AnOfferIsBoughtByTapsAndItsPicksArePaidOnce) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    ASSERT_TRUE(RunUntil([] { return LimitedManager::IsReady(); }, 120));
    EXPECT_FALSE(Object(kEntry).activeSelf()) << "no offer, no entry";
    MakeOffer(DateTimeManager::UtcNow());
    ASSERT_EQ(Offers(), 1u);
    EXPECT_TRUE(Object(kEntry).activeInTree());
    const double blood = IdleManager::PremiumCurrency();
    const double souls = IdleManager::AscensionCurrency();
    const int chests = Chests();
    Play(std::string("tap-object ") + kEntry);
    engine::SceneObject& choices = Object(std::string(kPopup) + "/Rewards/Content");
    const std::vector<engine::SceneObject*> c = choices.children();
    ASSERT_EQ(c.size(), 8u) << "the Big size's eight rewards";
    for (int i = 0; i < 4; ++i) TapCentre(*c[static_cast<size_t>(i)]);
    EXPECT_FALSE(Get<engine::ui::Button>(std::string(kPopup) + "/BuyBig").interactable)
        << "four of five picked";
    TapCentre(*c[4]);
    EXPECT_TRUE(Get<engine::ui::Button>(std::string(kPopup) + "/BuyBig").interactable);
    Shot("limited_offer_popup.png");
    Play(std::string("tap-object ") + kPopup + "/BuyBig");
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(1);
    // Blood 80, Souls 400, Nether, and two chests: the first five of the Big list.
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80);
    EXPECT_GE(IdleManager::AscensionCurrency() - souls, 400) << "and what the idle income adds";
    EXPECT_EQ(Chests() - chests, 2);
    EXPECT_EQ(Offers(), 0u);
    EXPECT_FALSE(Object(kPopup).activeInTree()) << "the purchase closes the popup";
    EXPECT_FALSE(Object(kEntry).activeSelf());
    EXPECT_FALSE(platform::Preferences::Has(LimitedPurchaseDelivery::kPendingKey));
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    Shot("limited_offer_bought.png");
    Restart();
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "on disk, once";
    EXPECT_EQ(Offers(), 0u);
}

// Bought by taps in a child process that ends at one step of the delivery, from the store's
// answer to the store finishing it, until the child gets through them all; each time the game
// starts again on the data folder and must hold the picks exactly once, on disk.
TEST_F(LimitedOffersRun, APurchaseKilledAtAnyStepOfItsDeliveryIsPaidExactlyOnce) {
    constexpr int kKilled = 3;
    Start(true);
    PatchManager::PatchRewardClaimed();
    ASSERT_TRUE(RunUntil([] { return LimitedManager::IsReady(); }, 120));
    const DateTime base = DateTimeManager::UtcNow();
    int kills = 0;
    bool completed = false;
    for (int kill = 1; kill < 20 && !completed; ++kill) {
        SCOPED_TRACE(::testing::Message() << "killed at step " << kill);
        // A day and more later each time, so the last offer has expired.
        MakeOffer(base + hours(25 * kill));
        ASSERT_EQ(Offers(), 1u);
        while (DataManager::HasQueued())
            ASSERT_TRUE(DataManager::SaveQueuedEntry(*DataManager::NextQueuedKey()));
        ASSERT_TRUE(DataManager::FlushSaves());
        platform::Preferences::Flush();
        const double blood = IdleManager::PremiumCurrency();
        const int chests = Chests();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int steps = 0;
            ShopItemView::DeliveryStep = [&](std::string_view) {
                if (++steps == kill) ::_exit(kKilled);
            };
            try {
                Buy();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(::testing::Test::HasFailure() ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not buy";
        completed = WEXITSTATUS(status) == 0;
        kills += !completed;
        Restart();
        EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "paid once";
        EXPECT_EQ(Chests() - chests, 2);
        EXPECT_EQ(Offers(), 0u) << "and bought";
        EXPECT_TRUE(platform::Store::Instance().Pending().empty());
        EXPECT_FALSE(platform::Preferences::Has(LimitedPurchaseDelivery::kPendingKey));
        Restart();
        EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "and on disk";
    }
    ShopItemView::DeliveryStep = nullptr;
    EXPECT_TRUE(completed);
    // The answer, the payout in memory, its one write, at least one save file, the finish.
    EXPECT_GE(kills, 5);
}

// A purchase whose payout fails (the popup's debug switch) is paid for, so the offer comes back
// as a free claim of the same size: the dialog's Okay reopens the popup on it, locked on that
// size with the claim button and no time limit, and the claim pays the picks. With two offers
// the entry opens the list; the picks are kept per size while the popup is open.
TEST_F(LimitedOffersRun, AFailedPayoutComesBackAsAFreeClaimOfTheSameSize) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    ASSERT_TRUE(RunUntil([] { return LimitedManager::IsReady(); }, 120));
    MakeOffer(DateTimeManager::UtcNow());
    EventManager::ON_STAGE_COMPLETED(9);  // a second trigger: two offers
    RunFor(0.1);
    ASSERT_EQ(Offers(), 2u);
    const std::string list = "HomeCanvas/HomePopups/LimitedOffersList/Window";
    Play(std::string("tap-object ") + kEntry);
    ASSERT_TRUE(Object(list).activeInTree()) << "two offers: the list";
    EXPECT_EQ(Object(list + "/Content").children().size(), 2u);
    TapCentre(*Object(list + "/Content").children()[0]);
    ASSERT_TRUE(Object(kPopup).activeInTree());
    EXPECT_FALSE(Object(list).activeInTree());

    auto& popup = Get<LimitedPurchasePopupView>(kPopup);
    // Two picks on Small, then Big, then back: the Small picks are still there.
    Play(std::string("tap-object ") + kPopup + "/Small");
    engine::SceneObject& choices = Object(std::string(kPopup) + "/Rewards/Content");
    TapCentre(*choices.children()[0]);
    TapCentre(*choices.children()[1]);
    Play(std::string("tap-object ") + kPopup + "/Big");
    EXPECT_TRUE(popup.Picks().empty());
    Play(std::string("tap-object ") + kPopup + "/Small");
    EXPECT_EQ(popup.Picks().size(), 2u) << "picks are kept per size";
    Play(std::string("tap-object ") + kPopup + "/Big");

    popup.FailPurchase = true;
    const double blood = IdleManager::PremiumCurrency();
    const std::vector<engine::SceneObject*> c = choices.children();
    for (int i = 0; i < 5; ++i) TapCentre(*c[static_cast<size_t>(i)]);
    Play(std::string("tap-object ") + kPopup + "/BuyBig");
    Play("tap-object Store/StoreDialog/Window/Buy");
    RunFor(1);
    EXPECT_EQ(IdleManager::PremiumCurrency(), blood) << "nothing paid by the failed payout";
    EXPECT_TRUE(platform::Store::Instance().Pending().empty()) << "but the purchase is done";
    const std::string dialog = "Dialogs/ConfirmationController/ConfirmationView";
    ASSERT_TRUE(Object(dialog).activeInTree());
    popup.FailPurchase = false;
    Play("tap-object " + dialog + "/YesButton");
    ASSERT_TRUE(Object(kPopup).activeInTree()) << "reopened on the free claim";
    EXPECT_TRUE(popup.Model.Free);
    EXPECT_EQ(popup.Model.Size, 1) << "the size being bought";
    EXPECT_TRUE(Object(std::string(kPopup) + "/Claim").activeSelf());
    EXPECT_FALSE(Get<engine::ui::Toggle>(std::string(kPopup) + "/Small").interactable);
    EXPECT_TRUE(Get<engine::ui::Toggle>(std::string(kPopup) + "/Big").isOn());
    EXPECT_NE(Get<engine::ui::Label>(std::string(kPopup) + "/Time").text.find("Unlimited"),
              std::string::npos);
    for (int i = 0; i < 5; ++i) TapCentre(*choices.children()[static_cast<size_t>(i)]);
    Play(std::string("tap-object ") + kPopup + "/Claim");
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "the free claim pays the picks";
    EXPECT_FALSE(Object(kPopup).activeInTree());
    EXPECT_EQ(Offers(), 1u) << "the other offer remains";
    Restart();
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 80) << "on disk, once";
}

}  // namespace
}  // namespace dusk::test
