// Store purchases through the shop's entries on the local store: the dialog's answers, each
// failure, a repeated purchase, a completion cut short and delivered again at the next start,
// two entries of one product and an owned one-time product: each pays once or nothing. Then
// the payout table, one row per payout subtype.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "economy/IncomeBoostController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestPopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "liveops/HalloweenEventController.h"
#include "platform/backend/DeviceId.h"
#include "platform/store/PendingPurchases.h"
#include "platform/store/Store.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopItemView.h"
#include "shop/ShopItemViewDefaultText.h"
#include "shop/ShopView.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

using platform::PurchaseFailureReason;
using platform::StoreAnswer;

// Entry() applies this itself and takes the short name, while direct calls on Store and ShopView
// need the full id. A name outside the catalogue still gives a well-formed id, which is how
// no_such_pack reaches the store as an unsold product.
std::string Id(const std::string& name) { return "com.quillmoss.duskbinder." + name; }

// Adds up the amounts of all slots with this id, so it does not matter whether two chests share a
// slot or lie in two; 0 when the bag has none. The purchase tests compare this total itself, not a
// difference, so they rely on a bag that starts without medium chests.
int Chests(const std::string& id) {
    int n = 0;
    for (const auto& slot : InventoryManager::ChestsBag()->SlotList())
        if (slot->ID == id) n += slot->Amount;
    return n;
}

// Gives its tests a home scene with ready managers, a way to build shop entries and a log of their
// failures. A purchase takes three steps that must keep their order: the press opens it, Answer()
// settles the dialog, and the frames after that carry the result to the entry.
class StorePurchaseTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Cleared here and again in TearDown, because the setting is static and a test that
        // unlocks remove_ads would otherwise pass it on to the next one.
        SettingsManager::SetRemoveAds(false);
        // The managers get ready over some frames. The wait ends as soon as both are, and after 60
        // frames at the latest.
        for (int i = 0; i < 60 && !(IdleManager::IsReady() && InventoryManager::IsReady()); ++i)
            RunFrames(1);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so a late manager
        // shows up here and not as a wrong balance further on.
        ASSERT_TRUE(IdleManager::IsReady() && InventoryManager::IsReady());
    }
    void TearDown() override {
        SettingsManager::SetRemoveAds(false);
        HomeTest::TearDown();
    }
    // Looked up on every call instead of being kept, because RestartStore() drops the installed
    // store and a stored reference would not survive that.
    static platform::Store& Store() { return platform::Store::Instance(); }

    // An entry selling `name` for money, as the shop's pages build one; its failures are kept.
    ShopItemView& Entry(const std::string& name) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Entry " + name);
        // The object stays inactive until the product id is set and the entry is added, so
        // whatever runs on activation finds a complete entry.
        o.SetActive(false);
        o.AddComponent<engine::ui::Button>();
        auto& button = o.AddComponent<platform::StorePurchaseButton>();
        button.productId = Id(name);
        auto& entry = o.AddComponent<ShopItemView>();
        o.SetActive(true);
        // Taken after activation, when the entry's own handler is in place. The wrapper records
        // the reason first and then calls that handler, so the failure dialog still appears.
        // Replacing the handler without the inner call would leave DialogText() empty in the
        // failure tests.
        auto inner = button.onPurchaseFailed;
        button.onPurchaseFailed = [this, inner](const platform::StoreProduct& p,
                                                PurchaseFailureReason r) {
            failures.push_back(r);
            inner(p, r);
        };
        // The wrapper has to be in place before this frame: a completion left pending by an
        // earlier run may be delivered from here on, and its failure must be recorded too.
        RunFrames(1);
        return entry;
    }
    // Presses the entry and gives the dialog its answer.
    void Buy(ShopItemView& entry, StoreAnswer answer) {
        entry.PressedButton();
        RunFrames(1);
        Store().Answer(answer);
        // Answer() does not pay within the call; the result reaches the entry in the following
        // frames. A balance read before them would still be the old one.
        RunFrames(3);
    }
    // The next start: the store reads its files again and the entries are made anew.
    static void RestartStore() { platform::Store::Install(nullptr); }

    // Returns an empty string while the dialog is hidden, so a text left over from an earlier
    // message is not mistaken for a shown one.
    static std::string DialogText() {
        const auto& view = *ConfirmationController::Instance()->helper.ConfirmationView;
        return view.object().activeInTree() ? view.QuestionText->text : "";
    }

    // Holds the reasons in order of arrival, from all entries built by Entry() together. An entry
    // that a test assembles by hand does not report here.
    std::vector<PurchaseFailureReason> failures;
};

// One row per dialog answer. The blood is the expected gain over the starting balance, while the
// chests are the total in the bag afterwards; an empty dialog text means that no dialog shows.
struct AnswerCase {
    const char* name;
    StoreAnswer answer;
    double blood;
    int chests;
    std::vector<PurchaseFailureReason> failures;
    std::string dialog;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class StoreAnswerTest : public StorePurchaseTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(StoreAnswerTest, TheDialogsAnswerPaysOnceOrNothing) {
    const AnswerCase& c = GetParam();
    ShopItemView& entry = Entry("value_pack_1");
    const double before = IdleManager::PremiumCurrency();
    entry.PressedButton();
    RunFrames(1);
    // Stops the test here if the press opened nothing, since there would be no purchase for
    // Answer() to settle.
    ASSERT_NE(Store().OpenPurchase(), nullptr);
    // A window is not required to exist under this path, but one that does must be active.
    EXPECT_TRUE(engine::InputScript::FindPath("Store/StoreDialog/Window") == nullptr ||
                engine::InputScript::FindPath("Store/StoreDialog/Window")->activeSelf());
    Store().Answer(c.answer);
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, c.blood);
    EXPECT_EQ(Chests("chest-medium"), c.chests);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(DialogText(), c.dialog);
    // This holds for all three answers: a bought pack is finished once it is credited, and a
    // cancelled or declined one leaves no completion behind.
    EXPECT_TRUE(Store().Pending().empty()) << "a paid purchase is finished";
    EXPECT_EQ(Store().OpenPurchase(), nullptr);
}

// Buying value_pack_1 brings 600 blood and two medium chests. A cancel is recorded as a failure
// but shows no dialog, while a declined payment shows one with code 5. The lambda turns the row's
// name into part of the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoreAnswerTest,
    testing::Values(
        AnswerCase{"Buy", StoreAnswer::Buy, 600, 2, {}, ""},
        AnswerCase{"Cancel", StoreAnswer::Cancel, 0, 0, {PurchaseFailureReason::UserCancelled}, ""},
        AnswerCase{"Declined",
                   StoreAnswer::Decline,
                   0,
                   0,
                   {PurchaseFailureReason::PaymentDeclined},
                   "The purchase failed (code 5). Nothing was charged."}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StorePurchaseTest, ASecondPurchaseWhileOneIsOpenAndAnUnsoldProductFail) {
    ShopItemView& first = Entry("value_pack_1");
    ShopItemView& second = Entry("value_pack_2");
    ShopItemView& unsold = Entry("no_such_pack");
    first.PressedButton();
    second.PressedButton();
    RunFrames(2);
    // The whole list is compared, so this also shows that the refused second press did not disturb
    // the first purchase, which is still open and has reported nothing.
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::ExistingPurchasePending});
    // The first purchase must be closed before the unsold product is tried, or the press could be
    // refused for the open purchase instead of the missing product.
    Store().Answer(StoreAnswer::Cancel);
    unsold.PressedButton();
    RunFrames(2);
    // Looks at the last entry because the cancel above adds its own UserCancelled to the list.
    EXPECT_EQ(failures.back(), PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(DialogText(), "The purchase failed (code 2). Nothing was charged.");
}

// The pack is worth 80 blood. The first purchase pays 2 x 80 = 160, the second a plain 80, so the
// gain over the start is 160 and then 240. The first purchase is remembered per currency, here for
// Blood.
TEST_F(StorePurchaseTest, TheFirstBloodPackPaysDoubleAndTheNextOneNormally) {
    ShopItemView& entry = Entry("small_blod_dose");
    const double before = IdleManager::PremiumCurrency();
    Buy(entry, StoreAnswer::Buy);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 160);
    Buy(entry, StoreAnswer::Buy);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 240);
    EXPECT_TRUE(ShopView::HasFirstPurchase(CurrencyType::Blood));
}

TEST_F(StorePurchaseTest, ACompletionCutShortComesAgainAtTheNextStartAndPaysOnce) {
    ShopItemView& entry = Entry("value_pack_1");
    const double before = IdleManager::PremiumCurrency();
    entry.PressedButton();
    RunFrames(1);
    Store().Answer(StoreAnswer::Buy);
    // Destroyed after the dialog's answer but before the frames that would bring the completion to
    // the entry. The purchase is therefore paid for while nobody is left to credit it, and it must
    // stay pending.
    engine::Engine::Destroy(entry.object());  // gone before the store answers
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency(), before);
    ASSERT_EQ(Store().Pending().size(), 1u);

    RestartStore();
    ShopItemView& again = Entry("value_pack_1");
    (void)again;
    // Both entries sell the product whose completion is waiting. If each of them credited it, the
    // gain would be 1200 instead of 600 and there would be four chests.
    ShopItemView& twin = Entry("value_pack_1");  // a second entry of the product
    (void)twin;
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 600) << "paid once, by one entry";
    EXPECT_EQ(Chests("chest-medium"), 2);
    EXPECT_TRUE(Store().Pending().empty());

    // A second restart shows that the finish was written to the store's files. Had it been kept in
    // memory alone, the completion would come back here and pay another 600.
    RestartStore();
    Entry("value_pack_1");
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 600) << "finished: not delivered again";
}

TEST_F(StorePurchaseTest, ACompletionCreditedBeforeTheGameWasKilledIsOnlyFinished) {
    // Paid, then killed before the store heard it was finished.
    const std::string key = platform::StoreReceiptKey();
    // The lambda bounds the life of the PendingPurchases object, so it is gone before the store is
    // installed anew and reads the same file. The completion is signed with the install's own key
    // and marked as credited, which leaves finishing it as the one open step.
    const platform::StoreCompletion c = [&] {
        platform::PendingPurchases pending(dir / "store.pending");
        platform::StoreCompletion added = pending.Add(Id("value_pack_1"), key);
        pending.MarkCredited(added.transactionId);
        return added;
    }();
    RestartStore();
    const double before = IdleManager::PremiumCurrency();
    Entry("value_pack_1");
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency(), before);
    EXPECT_TRUE(Store().Pending().empty());
    // The transaction is still known as credited after it has left the pending list.
    EXPECT_TRUE(Store().Credited(c.transactionId));
}

TEST_F(StorePurchaseTest, APiggyBankBoughtBeforeItsManagerIsReadyStaysOpenUntilItIs) {
    for (int i = 0; i < 60 && !PiggyBankManager::IsReady(); ++i) RunFrames(1);
    ASSERT_TRUE(PiggyBankManager::IsReady());
    PiggyBankManager::Instance()->data->Blood = 200;
    // Saved because the manager is destroyed next. The 200 blood has to come back from the save
    // when a new manager is created further down.
    PiggyBankManager::Instance()->Save();
    // DestroyNow takes effect at once, so Instance() is already null on the next line and the
    // purchase below meets a game without the jar's manager.
    engine::Engine::DestroyNow(PiggyBankManager::Instance()->object());
    ASSERT_EQ(PiggyBankManager::Instance(), nullptr);
    ShopItemView& entry = Entry("piggy_bank");
    const double before = IdleManager::PremiumCurrency();
    Buy(entry, StoreAnswer::Buy);
    RunFrames(5);
    EXPECT_EQ(IdleManager::PremiumCurrency(), before) << "nothing to pay it with yet";
    EXPECT_EQ(Store().Pending().size(), 1u) << "so it stays open";
    // The jar's manager comes (as at the next start): the purchase goes on and pays once.
    engine::Scenes::Active()->CreateObject("PiggyBankManager").AddComponent<PiggyBankManager>();
    for (int i = 0; i < 60 && !PiggyBankManager::IsReady(); ++i) RunFrames(1);
    RunFrames(3);
    // The payout is the jar's content, so 200 here also proves that the new manager loaded the
    // saved value before the purchase was credited.
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 200);
    EXPECT_TRUE(Store().Pending().empty());
}

// The completion is written with a key other than StoreReceiptKey(). It is turned down on
// delivery: the entry hears SignatureInvalid, exactly once over these frames, and no blood is
// added.
TEST_F(StorePurchaseTest, AForgedPendingCompletionPaysNothing) {
    {
        platform::PendingPurchases pending(dir / "store.pending");
        pending.Add(Id("value_pack_3"), "not the install's key");
    }
    RestartStore();
    const double before = IdleManager::PremiumCurrency();
    Entry("value_pack_3");
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency(), before);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::SignatureInvalid});
}

TEST_F(StorePurchaseTest, AnOwnedOneTimeProductIsNotSoldAgain) {
    ShopItemView& entry = Entry("starter_pack");
    const double before = IdleManager::PremiumCurrency();
    Buy(entry, StoreAnswer::Buy);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 500);
    EXPECT_TRUE(Store().Owns(Id("starter_pack")));
    EXPECT_TRUE(ShopView::HasNonConsumable(Id("starter_pack")));
    // The press on an owned product fails with DuplicateTransaction without opening a purchase, so
    // there is no dialog to answer and Buy() would not fit here.
    entry.PressedButton();
    RunFrames(3);
    EXPECT_EQ(Store().OpenPurchase(), nullptr) << "no dialog for an owned product";
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::DuplicateTransaction});
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 500) << "paid once";
    EXPECT_EQ(DialogText(), "This purchase was already made; anything still owed has been paid.");
}

TEST_F(StorePurchaseTest, ARepeatOfAnOwnedProductPaysOnlyACompletionNeverCredited) {
    // Bought and killed before the delivery: owned in the store, the completion unpaid.
    {
        platform::StoreProduct p = Store().Catalogue().Find(Id("starter_pack"))->product;
        // Marking the product as owned and adding a completion without MarkCredited gives the
        // state in question: the store would refuse a new sale, yet the goods are still due.
        Store().MarkOwned(p);
        platform::PendingPurchases pending(dir / "store.pending");
        pending.Add(p.id, platform::StoreReceiptKey());
    }
    RestartStore();
    const double before = IdleManager::PremiumCurrency();
    // Started from another entry, so the pending one is not handed out at start.
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Offer");
    o.SetActive(false);
    auto& button = o.AddComponent<platform::StorePurchaseButton>();
    button.productId = Id("starter_pack");
    // Disabled before activation, so the completion cannot reach the entry through the button. The
    // 500 blood can then come only from the OnPurchaseFailed calls below. Entry() is not used
    // because it leaves its button enabled.
    button.SetEnabled(false);
    auto& entry = o.AddComponent<ShopItemView>();
    o.SetActive(true);
    RunFrames(1);
    // Called twice with no frame in between. The first call finds the uncredited completion and
    // pays its 500; the second must find nothing left, or the gain would be 1000.
    entry.OnPurchaseFailed(Store().Catalogue().Find(Id("starter_pack"))->product,
                           PurchaseFailureReason::DuplicateTransaction);
    entry.OnPurchaseFailed(Store().Catalogue().Find(Id("starter_pack"))->product,
                           PurchaseFailureReason::DuplicateTransaction);
    RunFrames(3);
    EXPECT_EQ(IdleManager::PremiumCurrency() - before, 500) << "the unpaid completion, once";
    EXPECT_TRUE(Store().Pending().empty());
}

// One row per payout. The measure reads the balance or count that the payout should move, and the
// gain is the expected change; a gain of 0 marks a payout that must be ignored.
struct PayoutCase {
    const char* name;
    platform::PayoutKind kind;
    std::string subtype;
    double quantity;
    std::string data;
    std::function<double()> measure;
    double gain;
};
void PrintTo(const PayoutCase& c, std::ostream* os) { *os << c.name; }

class PayoutTableTest : public StorePurchaseTest, public testing::WithParamInterface<PayoutCase> {};

// Counts all equipment together, so the rows that use it check how many pieces arrive but not
// which ones.
double EquipmentCount() {
    int n = 0;
    for (const auto& slot : InventoryManager::EquipmentBag()->SlotList()) n += slot->Amount;
    return n;
}
double Misc(CurrencyType t) { return InventoryManager::MiscBagCurrency()->Amount(t); }

TEST_P(PayoutTableTest, EachSubtypePaysItsOwnGood) {
    const PayoutCase& c = GetParam();
    platform::StoreProduct product;
    // The id matters for the ownership check alone. The payouts are passed in directly, so what
    // the catalogue lists for this pack plays no part.
    product.id = Id("value_pack_1");
    const double before = c.measure();
    ShopItemView::ApplyPayouts(product, {{c.kind, c.subtype, c.quantity, c.data}});
    RunFrames(1);
    EXPECT_EQ(c.measure() - before, c.gain);
    // An owned product delivered again pays its goods no more; its unlocks stay.
    ShopView::PurchasedNonConsumable(product.id);
    // Measured again after the first payout, so the second delivery is compared with the balance
    // as it stands when the product becomes owned.
    const double owned = c.measure();
    ShopItemView::ApplyPayouts(product, {{c.kind, c.subtype, c.quantity, c.data}});
    RunFrames(1);
    EXPECT_EQ(c.measure(), owned);
}

using K = platform::PayoutKind;
// Three rows show rules beyond the plain sums. Tomes turn 3.9 into 3, so the fraction is dropped,
// not rounded. Resource carries the subtype blood but pays nothing, because the kind must match as
// well. UnknownCurrency reads the blood balance to show that an unknown subtype is not paid out as
// blood.
INSTANTIATE_TEST_SUITE_P(
    Subtypes, PayoutTableTest,
    testing::Values(
        PayoutCase{"Nether", K::Currency, "nether", 500, "", IdleManager::SoftCurrency, 500},
        PayoutCase{"Souls", K::Currency, "soul", 7, "", IdleManager::AscensionCurrency, 7},
        PayoutCase{"Blood", K::Currency, "blood", 80, "", IdleManager::PremiumCurrency, 80},
        PayoutCase{"Scrolls", K::Currency, "scrolls", 20, "",
                   [] { return Misc(CurrencyType::Scrolls); }, 20},
        PayoutCase{"Tomes", K::Currency, "tomes_zombie", 3.9, "",
                   [] { return Misc(CurrencyType::TomesZombie); }, 3},
        PayoutCase{"Pumpkins", K::Currency, "pumpkin", 40, "",
                   [] { return Misc(CurrencyType::Pumpkins); }, 40},
        PayoutCase{"Hood", K::Item, "hood", 2, "3", EquipmentCount, 2},
        PayoutCase{"Staff", K::Item, "staff", 1, "4", EquipmentCount, 1},
        PayoutCase{"BigChest", K::Item, "chest_big", 2, "",
                   [] { return Chests("chest-big") * 1.0; }, 2},
        PayoutCase{"ExtravagantChest", K::Item, "chest_extravagant", 1, "",
                   [] { return Chests("chest-extravagant") * 1.0; }, 1},
        PayoutCase{"Resource", K::Resource, "blood", 80, "", IdleManager::PremiumCurrency, 0},
        PayoutCase{"UnknownCurrency", K::Currency, "gold", 80, "", IdleManager::PremiumCurrency,
                   0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StorePurchaseTest, UnlocksApplyAgainWhenAnOwnedProductIsDelivered) {
    platform::StoreProduct product;
    product.id = Id("remove_ads");
    // Ownership is set first, so the delivery below is a repeat. The payout table shows that goods
    // are skipped in this state; unlocks must still be applied.
    ShopView::PurchasedNonConsumable(product.id);
    ShopItemView::ApplyPayouts(product, {{K::Other, "remove_ads", 1, ""},
                                         {K::Other, "extend_offline_earnings", 1, ""},
                                         {K::Other, "halloween_vlad", 1, ""},
                                         {K::Other, "permanent_boost_all", 1, ""}});
    EXPECT_TRUE(SettingsManager::RemoveAds());
    EXPECT_TRUE(SettingsManager::ExtendOfflineEarnings());
    // The bundle's skins are Didozo's and Vlad's; the event's necromancer skin stays a
    // milestone's reward, so it stays locked.
    int halloween = 0;
    for (const auto& skin : WardrobeManager::Instance()->Skins())
        if (skin && skin->EventContext == WardrobeEventContext::Halloween) {
            // Both sides are booleans: a Halloween skin must be locked exactly when it belongs to
            // the necromancer. Comparing them checks the unlocked skins and the locked one in the
            // same loop.
            EXPECT_EQ(WardrobeManager::IsSkinLocked(skin.get()),
                      skin->Character == WardrobeCharacter::Necromancer)
                << skin->Title;
            ++halloween;
        }
    // Without this count the loop would also pass if the wardrobe held no Halloween skins at all.
    EXPECT_EQ(halloween, 3) << "the wardrobe holds the event's three skins";
}

// A deal bought with blood, as the shop's deal list holds one.
class CurrencyPurchaseTest : public StorePurchaseTest {
  protected:
    // Sells 1000 nether for the given amount of blood. It has no StorePurchaseButton, since no
    // store purchase is involved, and its fields are filled in before the first frame runs.
    ShopItemView& Deal(double price) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Deal");
        o.AddComponent<engine::ui::Button>();
        auto& entry = o.AddComponent<ShopItemView>();
        entry.PayWithCurrency = true;
        entry.Currency = CurrencyType::Blood;
        entry.Price = price;
        entry.Reward.type = RewardType::Currency;
        entry.Reward.currencyType = CurrencyType::Nether;
        entry.Reward.amount = 1000;
        RunFrames(1);
        return entry;
    }
    // Tells whether the confirmation view is showing. DialogText() reads the same view, so a
    // failure message would count as well.
    static bool Asking() {
        const auto& view = *ConfirmationController::Instance()->helper.ConfirmationView;
        return view.object().activeInTree();
    }
};

TEST_F(CurrencyPurchaseTest, TheBalanceIsCheckedAgainAtTheConfirmAndChargeAndPayAreOneStep) {
    // Adds the difference to the current balance, which makes it exactly 100 whatever the player
    // started with.
    IdleManager::AddPremiumCurrency(100 - IdleManager::PremiumCurrency(), 0);
    const double nether = IdleManager::SoftCurrency();
    ShopItemView& deal = Deal(80);
    deal.PressedButton();
    RunFrames(1);
    ASSERT_TRUE(Asking());
    IdleManager::AddPremiumCurrency(-50, 0);  // spent elsewhere while the question is open
    // The price of 80 was covered when the question opened, but only 50 is left now. The confirm
    // must compare again and refuse, or the balance would drop to -30.
    deal.PressedConfirm();
    EXPECT_EQ(IdleManager::PremiumCurrency(), 50) << "no overdraft";
    EXPECT_EQ(IdleManager::SoftCurrency(), nether) << "nothing paid";

    IdleManager::AddPremiumCurrency(50, 0);
    // The refused confirm leaves the deal usable, so it can be confirmed again without a new
    // press. The balance is back at 50 + 50 = 100, and 100 - 80 leaves 20.
    deal.PressedConfirm();
    // In the same frame: nothing can come between the charge and the payout.
    EXPECT_EQ(IdleManager::PremiumCurrency(), 20);
    EXPECT_EQ(IdleManager::SoftCurrency(), nether + 1000);
}

TEST_F(CurrencyPurchaseTest, AFreeDealPaysAtOnceWithoutAQuestion) {
    const double nether = IdleManager::SoftCurrency();
    ShopItemView& deal = Deal(0);
    // No frame runs between the press and the checks, so the reward has to be paid inside the
    // press itself.
    deal.PressedButton();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(IdleManager::SoftCurrency(), nether + 1000);
}

TEST_F(CurrencyPurchaseTest, AnUnaffordableDealOpensTheBloodPacksAndChargesNothing) {
    IdleManager::AddPremiumCurrency(10 - IdleManager::PremiumCurrency(), 0);
    const double nether = IdleManager::SoftCurrency();
    ShopItemView& deal = Deal(80);
    deal.PressedButton();
    // Gives the shop time to change to its page before the tabs are read.
    RunFrames(30);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kShopPage}) << "the blood packs show";
    EXPECT_EQ(IdleManager::PremiumCurrency(), 10);
    EXPECT_EQ(IdleManager::SoftCurrency(), nether);
}

TEST_F(CurrencyPurchaseTest, AChestDealGoesToTheChestPopupEvenWithoutTheBlood) {
    ItemTilePrefabs::RegisterAll();  // the popup's chest tile
    IdleManager::AddPremiumCurrency(10 - IdleManager::PremiumCurrency(), 0);
    ShopItemView& deal = Deal(80);
    // The reward is changed after Deal() has run its frame. That works because the kind of reward
    // decides the path at the press.
    deal.Reward.type = RewardType::Item;
    deal.Reward.itemType = ItemType::Chest;
    deal.Reward.itemIndex = 0;
    deal.PressedButton();
    RunFrames(2);
    // The popup must exist before the next line uses it, so a missing one ends the test here.
    ASSERT_NE(ShopView::Instance()->ChestPopupView.get(), nullptr);
    EXPECT_TRUE(ShopView::Instance()->ChestPopupView->object().activeInTree());
    EXPECT_FALSE(Asking()) << "the popup decides, not a question";
    EXPECT_EQ(IdleManager::PremiumCurrency(), 10);
}

TEST_F(CurrencyPurchaseTest, AnEntryWithADefaultTextShowsItWhileItCannotBeBought) {
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Offer");
    auto& button = o.AddComponent<engine::ui::Button>();
    auto& entry = o.AddComponent<ShopItemViewDefaultText>();
    entry.defaultText = "Soon";
    entry.PriceText = &o.CreateChild("Price").AddComponent<engine::ui::Label>();
    entry.Collected = &o.CreateChild("Collected");
    RunFrames(1);
    EXPECT_NE(entry.PriceText->text, "Soon");
    EXPECT_FALSE(entry.Collected->activeSelf());
    // Nothing tells the entry about this change. It has to notice the button's state by itself in
    // the next frame, then swap the price for the default text and show the Collected mark.
    button.interactable = false;
    RunFrames(1);
    EXPECT_EQ(entry.PriceText->text, "Soon");
    EXPECT_TRUE(entry.Collected->activeSelf());
}

}  // namespace
}  // namespace dusk::test
