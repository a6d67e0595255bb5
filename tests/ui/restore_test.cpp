// Restoring purchases through the local store: the ledger, the counting window and its
// dialog, the ad removal a re-delivered product applies, and the two views that follow it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/settings/SettingsManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "online/AnalyticsManager.h"
#include "platform/store/Store.h"
#include "shop/RemoveAdButton.h"
#include "shop/RemoveAdsView.h"
#include "shop/RestoreManager.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"
#include "ui/LoadingController.h"

namespace dusk::test {
namespace {

// Equal names give equal ids, so a test can build the same product again to look it up or compare
// it. A test that needs another product type changes it on the copy it gets.
platform::StoreProduct OneTime(const std::string& name) {
    platform::StoreProduct p;
    p.id = "com.quillmoss.duskbinder." + name;
    p.type = platform::ProductType::NonConsumable;
    p.title = name;
    p.price = platform::Decimal::Parse("4.99");
    p.isoCurrency = "EUR";
    return p;
}

// Tests mark products as owned in a store kept in files under the test's directory, start a
// restore, and then read what came of it: the count, the settings, the shop's record, the dialog
// and the recorded analytics.
class RestoreTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The setting is static and outlives the fixture object, so it is cleared here and again
        // in TearDown. Otherwise a test that restores the ad removal would change the start of the
        // next one.
        SettingsManager::SetRemoveAds(false);
        store = std::make_shared<platform::Store>(
            dir / "store.ledger",
            platform::StoreCatalogue::Load(engine::Resources::PathOf("store/catalogue")),
            dir / "store.pending");
        // Installed before the components are added, so one that looks up the store as it starts
        // finds this one.
        platform::Store::Install(store);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Store");
        o.AddComponent<ShopItemView>();
        restore = &o.AddComponent<RestoreManager>();
        engine::SceneObject& loading = o.CreateChild("Loading");
        // Created before the controller is added. Nothing here hands the overlay to the
        // controller; the pointer is kept only for the tests to look at.
        overlay = &loading.CreateChild("Overlay");
        loading.AddComponent<LoadingController>();
        hub = &RecordingAnalytics::StartHub();
        analytics = std::make_unique<RecordingAnalytics>();
    }
    void TearDown() override {
        // Released by hand, because as a member it would otherwise live on until after the base
        // fixture's teardown.
        analytics.reset();
        SettingsManager::SetRemoveAds(false);
        HomeTest::TearDown();
    }
    static ConfirmationView& Dialog() {
        return *ConfirmationController::Instance()->helper.ConfirmationView;
    }
    // Runs the window to its end: 2.5 s of real time and a little more.
    static void RunWindow() { RunFrames(3 * 60); }

    std::shared_ptr<platform::Store> store;
    RestoreManager* restore = nullptr;
    engine::SceneObject* overlay = nullptr;
    AnalyticsManager* hub = nullptr;
    std::unique_ptr<RecordingAnalytics> analytics;
};

TEST_F(RestoreTest, TwoNewProductsAreCountedAndTheAdRemovalComesBack) {
    store->MarkOwned(OneTime("remove_ads"));
    store->MarkOwned(OneTime("founder_pack"));
    RestoreManager::Activate();
    // The store delivers on a later frame, not inside Activate. Two frames are enough for that and
    // still far inside the 2.5 s window.
    RunFrames(2);
    EXPECT_TRUE(RestoreManager::IsActive());
    EXPECT_TRUE(overlay->activeSelf()) << "the screen is blocked meanwhile";
    EXPECT_EQ(RestoreManager::RestoredCount(), 2);
    EXPECT_TRUE(SettingsManager::RemoveAds());
    // This record decides whether a later delivery of the same product counts as new.
    EXPECT_TRUE(ShopView::HasNonConsumable(OneTime("founder_pack").id));
    EXPECT_EQ(analytics->Args("ShopItemBoughtWithMoney").size(), 2u);
    RunWindow();
    EXPECT_FALSE(RestoreManager::IsActive());
    EXPECT_FALSE(overlay->activeSelf());
    ASSERT_TRUE(Dialog().object().activeInTree());
    EXPECT_EQ(Dialog().TitleLabel->text, "Restore Purchases");
    EXPECT_EQ(Dialog().QuestionText->text, "2 purchases were restored.");
    EXPECT_EQ(Dialog().YesText->text, "Okay");
}

TEST_F(RestoreTest, ProductsTheShopRecordedAlreadyAreDeliveredButNotCounted) {
    store->MarkOwned(OneTime("founder_pack"));
    // Recorded before the restore starts, so the delivery finds a product the shop already knows:
    // the count stays at 0 and no purchase is logged.
    ShopView::PurchasedNonConsumable(OneTime("founder_pack").id);
    RestoreManager::Activate();
    RunWindow();
    EXPECT_EQ(RestoreManager::RestoredCount(), 0);
    EXPECT_TRUE(analytics->Args("ShopItemBoughtWithMoney").empty()) << "not a new purchase";
    // A count of 0 has a sentence of its own instead of the one with a number.
    EXPECT_EQ(Dialog().QuestionText->text,
              "Your purchases are up to date: nothing needed restoring.");
}

TEST_F(RestoreTest, AProductAfterTheWindowIsCreditedButNotCounted) {
    RestoreManager::Activate();
    RunWindow();
    ASSERT_FALSE(RestoreManager::IsActive());
    store->MarkOwned(OneTime("remove_ads"));
    // Goes to the store directly, because Activate would open a new window and the product would
    // be counted. The ad removal must apply even when no window is open.
    store->RestorePurchases();
    RunFrames(2);
    EXPECT_TRUE(SettingsManager::RemoveAds());
    EXPECT_EQ(RestoreManager::RestoredCount(), 0);
}

TEST_F(RestoreTest, ActivatingAgainRestartsTheCountAndTheWindow) {
    store->MarkOwned(OneTime("founder_pack"));
    RestoreManager::Activate();
    RunFrames(2 * 60);
    RestoreManager::Activate();
    // 2 s and 2 s make 4 s, past the 2.5 s of the first window but short of 4.5 s, where the
    // second ends. Only a restarted window is still active here.
    RunFrames(2 * 60);
    EXPECT_TRUE(RestoreManager::IsActive()) << "the second window has not run out";
    // The first window counted the product once and recorded it. The second Activate has to clear
    // that 1, and the repeated delivery adds nothing.
    EXPECT_EQ(RestoreManager::RestoredCount(), 0) << "recorded in the first window";
}

// The ledger: kept across a new store, one entry a product, set aside when it does not read.
TEST_F(RestoreTest, TheLedgerKeepsOwnedProductsOnceAndABrokenOneIsSetAside) {
    store->MarkOwned(OneTime("remove_ads"));
    store->MarkOwned(OneTime("remove_ads"));
    // A second store opened on the same file has to read back the same list, which shows that
    // MarkOwned has already written it to disk.
    EXPECT_EQ(platform::Store(dir / "store.ledger").Owned(), store->Owned());
    EXPECT_EQ(store->Owned().size(), 1u);

    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the next store opens the file.
    std::ofstream(dir / "store.ledger") << "{ not json";
    platform::Store broken(dir / "store.ledger");
    EXPECT_TRUE(broken.Owned().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "store.ledger.bad"));
    bool logged = false;
    // Any log line that names the ledger will do; the wording is left free.
    for (const std::string& line : LogTexts())
        logged |= line.find("store.ledger") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RestoreTest, RestoreReDeliversOnlyOneTimeProducts) {
    // Both products go into the ledger the same way and differ in type, so the type alone explains
    // why one is left out.
    platform::StoreProduct blood = OneTime("blood_pack");
    blood.type = platform::ProductType::Consumable;
    store->MarkOwned(blood);
    store->MarkOwned(OneTime("founder_pack"));
    std::vector<std::string> delivered;
    // The handler holds a reference to the local list, so it is removed before the test ends; the
    // store outlives that list.
    auto h = store->PurchaseCompleted.AddLambda(
        [&](const platform::StoreProduct& p) { delivered.push_back(p.id); });
    // Only queues the deliveries: the list is still empty right after the call and filled one
    // frame later.
    store->RestorePurchases();
    EXPECT_TRUE(delivered.empty()) << "on the next frame";
    RunFrames(1);
    store->PurchaseCompleted.Remove(h);
    EXPECT_EQ(delivered, std::vector<std::string>{OneTime("founder_pack").id});
}

// Both views of the ad removal, before and after it is bought.
TEST_F(RestoreTest, TheAdRemovalSwitchesTheButtonLabelAndHidesItsOffer) {
    engine::SceneObject& button = engine::Scenes::Active()->CreateObject("AdButton");
    auto& label = button.AddComponent<engine::ui::Label>();
    button.AddComponent<RemoveAdButton>();
    engine::SceneObject& offer = engine::Scenes::Active()->CreateObject("RemoveAds");
    // Kept inactive while the view is added and its field set, so that the view first becomes
    // active with RemoveAdsRestore in place.
    offer.SetActive(false);
    auto& view = offer.AddComponent<RemoveAdsView>();
    view.RemoveAdsRestore = &engine::Scenes::Active()->CreateObject("RemoveAdsRestore");
    offer.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label.text, "<sprite name=\"icon_ad\"> Watch");
    EXPECT_FALSE(view.RemoveAdsRestore->activeSelf());
    EXPECT_TRUE(offer.activeSelf());
    // 60 frames are one second, long enough for the pulse to end. A scale that did not return to 1
    // would show here.
    RunFrames(60);
    EXPECT_FLOAT_EQ(offer.transform().localScale().x, 1) << "one pulse, back to its size";

    // Changed while both views are live: they have to follow the setting within a frame, without
    // being built again.
    SettingsManager::SetRemoveAds(true);
    RunFrames(1);
    EXPECT_EQ(label.text, "Claim");
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_TRUE(view.RemoveAdsRestore->activeSelf());
}

}  // namespace
}  // namespace dusk::test
