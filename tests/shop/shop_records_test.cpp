// The save records of the shop, offers and ads: each read back from the save store equal to what
// was written, new records (empty collections, unset optionals, minimum dates) included.
#include <gtest/gtest.h>

#include <string>

#include "core/save/DataManager.h"
#include "online/AdsSaveFile.h"
#include "platform/Json.h"
#include "shop/LimitedSaveFile.h"
#include "shop/ShopSaveFile.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk {

// Sends shop, ad and limited-offer records through the save store and compares what comes back,
// once filled and once default-constructed for each type. The macros give each record type a
// keeper, whose StaticKey is used both to queue the record and to load it. The builder functions
// supply the filled records. The round trip has to save, restart and load in that order, so that
// the compared copy comes from the store.
DUSK_TEST_SAVE_PROVIDER(ShopRecordsKeeper, "records-shop.save", ShopSaveFile)
DUSK_TEST_SAVE_PROVIDER(AdsRecordsKeeper, "records-ads.save", AdsSaveFile)
DUSK_TEST_SAVE_PROVIDER(LimitedRecordsKeeper, "records-limited.save", LimitedSaveFile)

namespace {

using platform::DateTime;

// Dates below add 1 or 5 to this, so a save that rounded ticks to a coarser unit would fail the
// comparison.
constexpr int64_t kSomeTicks = 638447943101230000;

// The exclusion lists hold different numbers, so two lists swapped while saving or loading cannot
// compare equal.
ShopSaveFile FullShop() {
    ShopSaveFile s;
    s.ResetDate = {kSomeTicks, DateTime::Kind::Utc};
    s.DealsUpdateDate = 3;
    s.LastPurchaseDate = 4;
    s.ResetHungerDiscount = true;
    s.DealsCollected = platform::Array<bool>{true, false, true};
    ShopView::ShopDeal::ShopPool pool;
    // The doubled backslash puts a backslash and the letter n in the string, not a line break; the
    // pair must come back as two characters.
    pool.Title = "Blood\\nPack";
    pool.LocalizationString = "Shop/BloodPack";
    pool.Currency = CurrencyType::Nether;
    // This price and the rate below are exact in binary, so comparing them for equality is sound.
    pool.Price = 1250.5;
    pool.Rate = 0.25f;
    pool.Content.type = RewardType::Item;
    pool.Content.itemType = ItemType::Equipment;
    pool.Content.itemIndex = 7;
    pool.Content.spriteIndex = {2, 1};
    pool.DealName = "Common & Rare Equipment";
    // A default pool beside the filled one checks that unset fields survive inside a list too.
    s.PoolsAvailable = {pool, ShopView::ShopDeal::ShopPool{}};
    s.ValueTime = {kSomeTicks + 1, DateTime::Kind::Utc};
    s.ValuePackIndex = -1;
    s.ExcludedValuePacks = {1};
    s.ExcludedConsumables = {2, 3};
    s.ExcludedEquipment = {4};
    s.ExcludedHoods = {5};
    s.ExcludedRobes = {6};
    s.ExcludedStaffs = {7};
    s.ExcludedOffHands = {8};
    s.NonConsumablesBought = {"no_ads", "founder"};
    s.Refreshes = 9;
    s.FirstPurchase = {CurrencyType::Blood, CurrencyType::Dust};
    s.ValuePacksBought = {0, 2};
    return s;
}

AdsSaveFile FullAds() {
    AdsSaveFile a;
    a.AdTimestamps = {1700000000, 1700000100};
    // Order matters: "second" ends on top. A stack written from the top and pushed back in that
    // order would return reversed.
    a.AdInfoStack.push(AdsManager::AdInfo(R"({"networkName":"first"})"));
    a.AdInfoStack.push(AdsManager::AdInfo(R"({"networkName":"second"})"));
    return a;
}

LimitedSaveFile FullLimited() {
    LimitedOffer campaign;
    campaign.Kingdom = 1;
    campaign.Difficulty = StageDifficulty::Nightmare;
    campaign.Stage = 25;
    campaign.Time = {kSomeTicks, DateTime::Kind::Utc};
    campaign.Seen = true;
    // Leaves Time, Kingdom and Difficulty at their defaults, where the campaign offer sets them,
    // so the two cover different fields.
    LimitedOffer tomb;
    tomb.Tomb = true;
    tomb.Faction = RaceType::Vampiric;
    tomb.Stage = 3;
    tomb.Bought = true;
    tomb.Free = true;
    tomb.Size = 2;
    LimitedSaveFile l;
    l.OffersList = {campaign, tomb};
    l.OffersExpired = {tomb};
    l.OffersFailed = {LimitedOfferFailed{campaign, 1, "store unavailable"}, LimitedOfferFailed{}};
    l.OfferQueueResetTime = {kSomeTicks + 5, DateTime::Kind::Utc};
    return l;
}

class ShopRecordsInTheStore : public test::SaveStoreTest {
  protected:
    // Written by the store, read back after a restart.
    template <class T>
    void ExpectRoundTrip(const char* key, const T& record) {
        // Names the key in a failure, since this helper runs six times in one test.
        SCOPED_TRACE(key);
        DataManager::Enqueue(key, record);
        ASSERT_TRUE(DataManager::SaveQueuedEntry(key));
        Restart();
        Store().Load();
        // LoadSave asks a provider for its key; this one returns whatever key it was given, so the
        // template serves all three record types.
        struct Probe : IDataProvider {
            std::string key;
            std::string Key() const override { return key; }
        } probe;
        probe.key = key;
        const platform::Object back = DataManager::LoadSave(probe);
        // Get is dereferenced next, so a record of another type has to stop the helper here.
        ASSERT_TRUE(back.Is<T>());
        EXPECT_EQ(*back.Get<T>(), record);
    }
};

TEST_F(ShopRecordsInTheStore, ReadBackEqualsWhatWasWritten) {
    ExpectRoundTrip(ShopRecordsKeeper::StaticKey, FullShop());
    // Reuses the key of the full record just saved: the empty one must replace it, and leftover
    // list entries would break equality.
    ExpectRoundTrip(ShopRecordsKeeper::StaticKey, ShopSaveFile{});
    ExpectRoundTrip(AdsRecordsKeeper::StaticKey, FullAds());
    ExpectRoundTrip(AdsRecordsKeeper::StaticKey, AdsSaveFile{});
    ExpectRoundTrip(LimitedRecordsKeeper::StaticKey, FullLimited());
    ExpectRoundTrip(LimitedRecordsKeeper::StaticKey, LimitedSaveFile{});
}

}  // namespace
}  // namespace dusk
