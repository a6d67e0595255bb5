// The whole game's shop page: on a Friday it offers the three value packs under the day's deals
// (pictures shop_friday.png and shop_friday_packs.png in $DUSK_SHOT_DIR or the temporary
// folder); a pack bought there is credited once, its chests in the bag; a Nether deal is asked
// and paid with blood; a blood pack goes through the store's dialog by taps, bought, cancelled
// or declined; a purchase cut short by a kill comes again at the restart and is paid once; the
// piggy bank filled by cleared stages is bought through its popup (piggy_bank.png); the battle
// pass's entry counts kills into tiers, its premium bought in its popup lifts the daily limit
// (battle_pass_button.png, battle_pass_premium.png), and once that season is past its rewards
// are offered at start and paid once. Each road restarts the game on its data folder and finds
// the same balances there.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "platform/Preferences.h"
#include "platform/backend/DeviceId.h"
#include "platform/store/PendingPurchases.h"
#include "platform/store/Store.h"
#include "shop/BattlePassManager.h"
#include "shop/BattlePassPopupView.h"
#include "shop/BattlePassTierView.h"
#include "shop/PiggyBankEventService.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"
#include "ui/StyleGuide.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

constexpr const char* kScroll = "HomeCanvas/Pages/Content/ShopPage/Scroll";
constexpr const char* kValueList =
    "HomeCanvas/Pages/Content/ShopPage/Scroll/Content/ValuePacks/Body/List";
constexpr const char* kDealsList =
    "HomeCanvas/Pages/Content/ShopPage/Scroll/Content/Deals/Body/List";
constexpr const char* kBloodDose =
    "HomeCanvas/Pages/Content/ShopPage/Scroll/Content/BloodPacks/BloodSmallDose";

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
    // Scrolls the page until the object's centre shows in it, so a tap reaches it.
    void ScrollTo(const std::string& path) {
        auto& scroll = Get<engine::ui::ScrollView>(kScroll);
        engine::Vec2 corners[4];
        engine::ui::RectOf(Object(kScroll)).GetScreenCorners(corners);
        for (int i = 0; i <= 50; ++i) {
            scroll.SetVerticalNormalizedPosition(1 - static_cast<float>(i) / 50);
            Frame();
            const engine::Vec2 c = engine::ui::RectOf(Object(path)).ScreenCenter();
            if (c.x > corners[0].x && c.x < corners[2].x && c.y > corners[0].y + 60 &&
                c.y < corners[2].y - 60) {
                RunFor(0.3);
                return;
            }
        }
        FAIL() << path << " never scrolled into the page";
    }
    // The game killed and started again on the same data folder, once the saves the taps queued
    // are written: the pump writes one key a frame, and after a first session many are queued.
    void Restart() {
        ASSERT_TRUE(RunUntil(
            [] { return !DataManager::HasQueued() && !DataManager::SavesInFlight(); }, 600))
            << "the queued saves were never written";
        engine::Engine::Get().Reset();
        Start(false);
        RunFor(1);
    }
    static std::string DialogText() {
        const auto& view = *ConfirmationController::Instance()->helper.ConfirmationView;
        return view.object().activeInTree() ? view.QuestionText->text : "";
    }
    static int Chests(const std::string& id) {
        int n = 0;
        for (const auto& slot : InventoryManager::ChestsBag()->SlotList())
            if (slot->ID == id) n += slot->Amount;
        return n;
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
    const int chests = Chests("chest-big");
    EXPECT_GE(chests, 2) << "its two big chests in the chests bag";
    EXPECT_EQ(shop.valuePacksBought, std::vector<int32_t>{1});
    RunFor(0.5);
    EXPECT_FALSE(
        Object(kValueList).child(1).GetComponentInChildren<engine::ui::Button>()->interactable);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());

    // On disk: the next start has the blood, the chests and the bought pack, paid once.
    Restart();
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 1400);
    EXPECT_EQ(Chests("chest-big"), chests);
    OpenShop();
    EXPECT_EQ(ShopView::Instance()->valuePacksBought, std::vector<int32_t>{1});
}

TEST_F(ShopRun, ANetherDealIsBoughtWithBloodThroughTheQuestionAndKeptAcrossARestart) {
    Start(true);
    IdleManager::AddPremiumCurrency(500, 0);
    OpenShop();
    ShopView& shop = *ShopView::Instance();
    ASSERT_TRUE(shop.poolsAvailable && !shop.poolsAvailable->empty());
    const ShopView::ShopDeal::ShopPool deal = shop.poolsAvailable->front();
    ASSERT_EQ(deal.DealName, "Nether");
    ASSERT_EQ(deal.Content.currencyType, CurrencyType::Nether);
    const double blood = IdleManager::PremiumCurrency();
    const double nether = IdleManager::SoftCurrency();
    const std::string entry =
        std::string(kDealsList) + "/" + shop.DealsContent->child(1).name + "/Entry";
    Play("tap-object " + entry);
    ASSERT_FALSE(DialogText().empty()) << "the price is asked first";
    Shot("shop_deal_question.png");
    EXPECT_EQ(IdleManager::PremiumCurrency(), blood) << "nothing charged by the question";
    Play("tap-object Dialogs/ConfirmationController/ConfirmationView/YesButton");
    EXPECT_EQ(IdleManager::PremiumCurrency(), blood - deal.Price);
    EXPECT_EQ(IdleManager::SoftCurrency(), nether + deal.Content.amount);
    EXPECT_TRUE(ShopView::DealCollected(1));
    EXPECT_FALSE(
        shop.DealsContent->child(1).GetComponentInChildren<engine::ui::Button>()->interactable);
    // A second tap on the bought deal asks nothing and charges nothing.
    Play("tap-object " + entry);
    EXPECT_EQ(DialogText(), "");

    Restart();
    EXPECT_EQ(IdleManager::PremiumCurrency(), blood - deal.Price);
    EXPECT_EQ(IdleManager::SoftCurrency(), nether + deal.Content.amount);
    OpenShop();
    EXPECT_TRUE(ShopView::DealCollected(1)) << "the day's deal stays bought";
}

// A blood pack bought through the store's dialog by taps: bought, cancelled, or declined by
// the store. Each pays once or nothing, says so when it fails, and the next start agrees.
struct AnswerCase {
    const char* name;
    const char* tap;  // the dialog's button, or none for the store's own refusal
    double blood;
    std::string dialog;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
class ShopRunAnswer : public ShopRun, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ShopRunAnswer, ABloodPackPaysOnceOrNothingAndTheSavesAgree) {
    const AnswerCase& c = GetParam();
    Start(true);
    OpenShop();
    ScrollTo(kBloodDose);
    Shot("shop_blood_packs.png");  // the packs with their first-purchase badge
    const double blood = IdleManager::PremiumCurrency();
    Play(std::string("tap-object ") + kBloodDose);
    ASSERT_NE(platform::Store::Instance().OpenPurchase(), nullptr);
    ASSERT_TRUE(Object("Store/StoreDialog/Window").activeInTree());
    if (c.tap) {
        Play(std::string("tap-object Store/StoreDialog/Window/") + c.tap);
    } else {
        platform::Store::Instance().Answer(platform::StoreAnswer::Decline);
        RunFor(0.5);
    }
    EXPECT_EQ(platform::Store::Instance().OpenPurchase(), nullptr);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, c.blood);
    EXPECT_EQ(DialogText(), c.dialog);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty());
    if (!c.dialog.empty()) {
        Shot("shop_purchase_failed.png");
        Play("tap-object Dialogs/ConfirmationController/ConfirmationView/YesButton");
        EXPECT_EQ(DialogText(), "") << "the message closes";
    }
    Restart();
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, c.blood);
}

INSTANTIATE_TEST_SUITE_P(Answers, ShopRunAnswer,
                         testing::Values(AnswerCase{"BoughtTheFirstPackDoubled", "Buy", 160, ""},
                                         AnswerCase{"Cancelled", "Cancel", 0, ""},
                                         AnswerCase{
                                             "DeclinedByTheStore", nullptr, 0,
                                             "The purchase failed (code 5). Nothing was charged."}),
                         [](const auto& p) { return std::string(p.param.name); });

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

// A blood pack bought by taps in a child process that ends, as a kill would, at one step of the
// delivery: when the store's answer reaches the game, then after each step from the payout in
// memory to the store finishing it, until the child gets through them all. Each time the game
// starts again on the data folder and must hold the pack's Blood exactly once, on disk.
TEST_F(ShopRun, APurchaseKilledAtAnyStepOfItsDeliveryIsPaidExactlyOnce) {
    constexpr int kKilled = 3;
    Start(true);
    int kills = 0;
    bool completed = false;
    for (int kill = 1; kill < 20 && !completed; ++kill) {
        SCOPED_TRACE(::testing::Message() << "killed at step " << kill);
        // Everything on disk first, so the restart finds what this process holds.
        while (DataManager::HasQueued())
            ASSERT_TRUE(DataManager::SaveQueuedEntry(*DataManager::NextQueuedKey()));
        ASSERT_TRUE(DataManager::FlushSaves());
        platform::Preferences::Flush();
        const double gain = ShopView::HasFirstPurchase(CurrencyType::Blood) ? 80 : 160;
        const double blood = IdleManager::PremiumCurrency();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int steps = 0;
            ShopItemView::DeliveryStep = [&](std::string_view) {
                if (++steps == kill) ::_exit(kKilled);
            };
            try {
                OpenShop();
                ScrollTo(kBloodDose);
                Play(std::string("tap-object ") + kBloodDose);
                Play("tap-object Store/StoreDialog/Window/Buy");
                RunFor(1);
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
        EXPECT_EQ(IdleManager::PremiumCurrency() - blood, gain) << "paid once";
        EXPECT_TRUE(platform::Store::Instance().Pending().empty());
        Restart();
        EXPECT_EQ(IdleManager::PremiumCurrency() - blood, gain) << "and on disk";
    }
    ShopItemView::DeliveryStep = nullptr;
    EXPECT_TRUE(completed);
    // The answer, the payout in memory, its one write, at least one save file, the finish.
    EXPECT_GE(kills, 5);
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
    EXPECT_EQ(Get<engine::ui::Label>(popup + "/Blood").text,
              std::to_string(static_cast<int>(jar)) +
                  StyleGuide::CurrencyIconString(CurrencyType::Blood, 150));
    const std::string capacity = Get<engine::ui::Label>(popup + "/Capacity").text;
    EXPECT_NE(capacity.find("Capacity\t\t300"), std::string::npos) << capacity;
    EXPECT_NE(capacity.find("Next level\t\t450"), std::string::npos) << capacity;
    EXPECT_EQ(Get<engine::ui::Label>(popup + "/Info").text.find("Buy it to take"), 0u);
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
    EXPECT_EQ(Get<engine::ui::Label>(popup + "/Buy/Price").text, "Fill 50% to buy");
    // The thanks cover everything until they are dismissed; then the popup closes by mouse.
    RunFor(3);
    Play("tap-object Store/PurchaseCanvas/PurchaseView");
    EXPECT_FALSE(Object("Store/PurchaseCanvas/PurchaseView").activeInTree());
    Play("tap-object " + popup + "/Close");
    EXPECT_FALSE(Object(popup).activeInTree()) << "the popup closes by mouse";

    // On disk: the next start has the jar's level and the wallet, paid once.
    const double wallet = IdleManager::PremiumCurrency();
    Restart();
    ASSERT_TRUE(RunUntil([] { return PiggyBankManager::IsReady(); }, 60));
    EXPECT_EQ(PiggyBankManager::Instance()->Level(), 1);
    EXPECT_EQ(PiggyBankManager::Instance()->Capacity(), 450);
    EXPECT_EQ(IdleManager::PremiumCurrency(), wallet);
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

    // The tile opens the pass screen (premium or not); its premium button opens the offer.
    const std::string screen = "HomeCanvas/HomePopups/BattlePassPopup/Window";
    Play("tap-object " + entry);
    ASSERT_TRUE(Object(screen).activeInTree());
    Play("tap-object " + screen + "/Premium");
    const std::string popup = "HomeCanvas/HomePopups/BattlePassPremiumPopup/Window";
    ASSERT_TRUE(Object(popup).activeInTree());
    for (const char* product : {"didozo_pass_b", "didozo_pass_c", "didozo_pass_d"})
        EXPECT_FALSE(Object(popup + "/" + product).activeSelf()) << product;
    Shot("battle_pass_premium.png");
    Play("tap-object " + popup + "/Close");
    EXPECT_FALSE(Object(popup).activeInTree()) << "closed by mouse";
    Play("tap-object " + screen + "/Premium");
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
    RunFor(0.2);
    EXPECT_FALSE(Object(screen + "/Premium").activeSelf()) << "not offered twice in a season";
    EXPECT_TRUE(Object(screen).activeInTree()) << "the pass screen stays, with its track";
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

TEST_F(ShopRun, ThePassScreenBuildsItsTrackWhenFirstOpenedAndKeepsIt) {
    using battle_pass::BattlePassManager;
    using battle_pass::BattlePassTierView;
    Start(true);
    Clock().SetTime(DateTimeManager::ToTicks(sys_days(2026y / January / 1) + hours(10)));
    RunFor(1);
    ASSERT_NE(BattlePassManager::Season(), nullptr) << "assets/remote: a season for January";
    const size_t tiers = std::max(BattlePassManager::Settings().Current().Rewards.Free.size(),
                                  BattlePassManager::Settings().Current().Rewards.Premium.size());
    ASSERT_GT(tiers, 1u);
    const auto rows = [] { return engine::Engine::FindObjectsOfType<BattlePassTierView>(true); };
    EXPECT_TRUE(rows().empty()) << "no tier row is made before the screen is opened";

    const std::string screen = "HomeCanvas/HomePopups/BattlePassPopup/Window";
    auto& view = Get<battle_pass::BattlePassPopupView>(screen);
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/BattlePassButton");
    ASSERT_TRUE(Object(screen).activeInTree());
    ASSERT_TRUE(RunUntil([&] { return view.initialized(); }, 600));
    std::vector<BattlePassTierView*> made = rows();
    ASSERT_EQ(made.size(), tiers);
    // In track order under the scroll's content, each naming its tier.
    std::vector<std::string> numbers, expected;
    for (engine::SceneObject* child : view.TiersParent->children())
        if (auto* row = child->GetComponent<BattlePassTierView>())
            numbers.push_back(row->Tier->text);
    for (size_t i = 0; i < tiers; ++i) expected.push_back(std::to_string(i + 1));
    EXPECT_EQ(numbers, expected);

    // Closed and opened again: the same rows, none made anew.
    view.Hide();
    RunFor(0.5);
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/BattlePassButton");
    RunFor(1);
    EXPECT_EQ(rows(), made);
}

}  // namespace
}  // namespace dusk::test
