// The battle pass: the season chosen on the clock four hours behind UTC while the daily limit
// counts the UTC day, experience from kills converted into tiers within the limit, the cost
// table clamped to its last entry, claims that pay once, the pass bought with no season
// running, past seasons' rewards granted past gaps, values without tier costs refused, the
// seasons read from their remote keys, and the save record's round trip.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/Nrbf.h"
#include "shop/BattlePassManager.h"
#include "tests/liveops/QuestFixture.h"
#include "tests/shop/BattlePassFixture.h"
#include "tests/support/FixedRemoteConfig.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using battle_pass::BattlePassConfiguration;
using battle_pass::BattlePassManager;
using battle_pass::BattlePassReference;
using battle_pass::BattlePassSave;
using battle_pass::BattlePassSeason;
using battle_pass::SeasonData;

// The expected limit is two tiers times the UTC day of the month, cut at the season's ten tiers.
struct SeasonCase {
    const char* name;
    DateTime now;
    int season;   // 0: none
    int maxTier;  // for a free player without skips, two tiers a day
};
void PrintTo(const SeasonCase& c, std::ostream* os) { *os << c.name; }

class SeasonAtTime : public BattlePassTest, public testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonAtTime, TheMonthFourHoursBehindPicksTheSeasonAndTheUtcDayTheLimit) {
    SetNow(GetParam().now);
    const SeasonData* s = BattlePassManager::Season();
    // Current() is read only when there is a season; 0 stands for none in the table.
    EXPECT_EQ(s ? Settings().Current().Number : 0, GetParam().season);
    EXPECT_EQ(BattlePassManager::MaxTier(), GetParam().maxTier);
}

// On 31 December 62 tiers would be open, so the season's 10 apply. At 03:59 on 1 January the
// season is still December's, but the UTC day is already 1, which leaves 2. On 4 January it is 4 *
// 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    MonthAndYearEnds, SeasonAtTime,
    testing::Values(SeasonCase{"LastEveningOfTheYear", Utc(2026y / December / 31, 23), 12, 10},
                    SeasonCase{"NewYearBeforeFour", Utc(2027y / January / 1, 3, 59), 12, 2},
                    // Two seasons for January: the first of the list.
                    SeasonCase{"NewYearAtFour", Utc(2027y / January / 1, 4), 13, 2},
                    SeasonCase{"MidJanuary", Utc(2027y / January / 4, 12), 13, 8},
                    SeasonCase{"FebruaryBeforeFour", Utc(2027y / February / 1, 3), 13, 2},
                    SeasonCase{"FebruaryHasNone", Utc(2027y / February / 1, 4), 0, 0},
                    SeasonCase{"BeforeAnySeason", Utc(2026y / November / 30, 12), 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattlePassTest, WithoutASeasonEveryQueryAnswersAsForNoneAndKillsCountNothing) {
    // The configured seasons are for December and January, so in March each call below has to cope
    // with there being no current season.
    SetNow(Utc(2027y / March / 10, 12));
    EventManager::ON_ENEMY_KILLED_ANY();
    BattlePassManager::SkipTier();
    BattlePassManager::UpdateTier();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 0);
    EXPECT_EQ(BattlePassManager::CurrentExp(), 0);
    EXPECT_FALSE(BattlePassManager::RewardAvailable());
    EXPECT_FALSE(BattlePassManager::ReachedMaxTier());
    EXPECT_FALSE(BattlePassManager::ClaimFreeReward(0));
    // Entry() would itself add an entry to the save, so this test looks at the map directly.
    EXPECT_TRUE(pass->save->Seasons.empty()) << "no entry for a month without a season";
}

TEST_F(BattlePassTest, KillsHeldByTheDailyLimitKeepAddingExperienceAndConvertWhenTheDayOpens) {
    SetNow(Utc(2026y / December / 3, 12));  // day 3: six tiers open
    // The next kill brings 5000. Six tiers at 100 each take 600, which leaves 4400 at tier 6.
    Entry(12).Exp = 4999;
    int updates = 0;
    auto counter = BattlePassManager::TierUpdated.AddLambda([&] { ++updates; });
    EventManager::ON_ENEMY_KILLED_ANY();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 6);
    EXPECT_EQ(BattlePassManager::CurrentExp(), 4400);
    // One event for the whole conversion, though it passed six tiers.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(DataManager::Queue().contains(BattlePassManager::StaticKey));
    // Each kill adds 1 experience, so 600 of them bring 4400 back to 5000 while no tier is open.
    for (int i = 0; i < 600; ++i) EventManager::ON_ENEMY_KILLED_ANY();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 6) << "held by the limit";
    EXPECT_EQ(BattlePassManager::CurrentExp(), 5000);
    EXPECT_EQ(updates, 1);

    SetNow(Utc(2026y / December / 4, 12));  // two more open
    EventManager::ON_ENEMY_KILLED_ANY();
    // The kill makes 5001, and the two newly opened tiers take 200 of it.
    EXPECT_EQ(BattlePassManager::CurrentTier(), 8);
    EXPECT_EQ(BattlePassManager::CurrentExp(), 4801);

    // The pass lifts the limit at once, up to the season's ten tiers.
    BattlePassManager::UnlockPremium();
    EXPECT_TRUE(BattlePassManager::Premium());
    EXPECT_EQ(BattlePassManager::CurrentTier(), 10);
    EXPECT_EQ(BattlePassManager::CurrentExp(), 4601);
    EXPECT_TRUE(BattlePassManager::ReachedMaxTier());
    // The lambda holds a reference to the local counter and must not outlive this test on a static
    // event.
    BattlePassManager::TierUpdated.Remove(counter);
}

// A skip adds one tier and also one to the limit: on day 1 it is 2 * 1 + 1 = 3. The player keeps
// both of that day's tiers to earn.
TEST_F(BattlePassTest, ASkippedTierRaisesTheLimitByOne) {
    SetNow(Utc(2026y / December / 1, 12));
    EXPECT_EQ(BattlePassManager::MaxTier(), 2);
    BattlePassManager::SkipTier();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 1);
    EXPECT_EQ(Entry(12).TierSkips, 1);
    EXPECT_EQ(BattlePassManager::MaxTier(), 3);
}

struct CostCase {
    // The tier already reached, which is also the index of the next tier's cost.
    int tier;
    int nextExp;
};
void PrintTo(const CostCase& c, std::ostream* os) { *os << "tier " << c.tier; }

class CostBeyondTheTable : public BattlePassTest, public testing::WithParamInterface<CostCase> {};

// The index stops at the last entry of the table: tier 0 costs 10 and tier 1 costs 20, and tiers 2
// and 9, past its end, cost 20 as well.
TEST_P(CostBeyondTheTable, TheLastEntryServesEveryLaterTier) {
    Settings().TierExpCost = {10, 20};
    // The clock stands in December, so season 12 is the one NextExp reads.
    Entry(12).Tier = GetParam().tier;
    EXPECT_EQ(BattlePassManager::NextExp(), GetParam().nextExp);
}

INSTANTIATE_TEST_SUITE_P(TenThenTwenty, CostBeyondTheTable,
                         testing::Values(CostCase{0, 10}, CostCase{1, 20}, CostCase{2, 20},
                                         CostCase{9, 20}),
                         [](const auto& p) { return "Tier" + std::to_string(p.param.tier); });

struct ClaimCase {
    const char* name;
    bool premiumTrack;
    int tier;      // 0-based tier claimed
    int reached;   // the entry's Tier
    bool hasPass;  // the entry's Premium
    // Puts the tier in the track's claim list before the call.
    bool claimedBefore;
    bool grants;
};
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class Claims : public BattlePassTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(Claims, ARewardPaysOnceAndOnlyWhenReachedAndOwned) {
    const ClaimCase& c = GetParam();
    // Nine free rewards against ten premium ones: tier 10 has no free reward.
    Settings()._seasonsData = {Season(12, 12, 2026, 10, 9)};
    SeasonData& s = Entry(12);
    s.Tier = c.reached;
    s.Premium = c.hasPass;
    // A reference into the save entry, so the size check below sees what the claim call itself
    // recorded.
    auto& claims = c.premiumTrack ? s.PremiumRewardsClaimed : s.FreeRewardsClaimed;
    if (c.claimedBefore) claims.push_back(c.tier);
    const size_t before = claims.size();
    const double blood = Blood();
    const bool granted = c.premiumTrack ? BattlePassManager::ClaimPremiumReward(c.tier)
                                        : BattlePassManager::ClaimFreeReward(c.tier);
    EXPECT_EQ(granted, c.grants);
    // A free tier pays 1 and a premium one 10, so the amount also shows which track paid.
    EXPECT_EQ(Blood() - blood, c.grants ? (c.premiumTrack ? 10 : 1) : 0);
    EXPECT_EQ(claims.size(), before + (c.grants ? 1 : 0)) << "recorded only when granted";
    if (c.grants) {
        EXPECT_FALSE(c.premiumTrack ? BattlePassManager::ClaimPremiumReward(c.tier)
                                    : BattlePassManager::ClaimFreeReward(c.tier))
            << "a second claim pays nothing";
        EXPECT_EQ(Blood() - blood, c.premiumTrack ? 10 : 1);
    }
}

// Claims are 0-based while Tier counts tiers reached, so with Tier 3 index 2 can be claimed and
// index 3 can't. Index 9 is past the nine free rewards but is the last of the ten premium ones.
INSTANTIATE_TEST_SUITE_P(
    FreeAndPremium, Claims,
    testing::Values(ClaimCase{"FreeReached", false, 2, 3, false, false, true},
                    ClaimCase{"FreeAlreadyClaimed", false, 2, 3, false, true, false},
                    ClaimCase{"FreeNotReached", false, 3, 3, false, false, false},
                    ClaimCase{"FreeNegativeTier", false, -1, 3, false, false, false},
                    ClaimCase{"FreeTrackTooShort", false, 9, 10, true, false, false},
                    ClaimCase{"PremiumWithThePass", true, 0, 1, true, false, true},
                    ClaimCase{"PremiumWithoutThePass", true, 0, 1, false, false, false},
                    ClaimCase{"PremiumAlreadyClaimed", true, 0, 1, true, true, false},
                    ClaimCase{"PremiumLastTier", true, 9, 10, true, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattlePassTest, GiveRewardSaysWhetherItGranted) {
    const double blood = Blood();
    // This pays directly, without a season, a tier or a claim record. The caller has to make sure
    // it happens once.
    EXPECT_TRUE(BattlePassManager::GiveReward(BloodReward(7)));
    EXPECT_EQ(Blood() - blood, 7);
    // A reward with nothing filled in has to return false, so that a claim is not recorded for
    // something that paid nothing.
    EXPECT_FALSE(BattlePassManager::GiveReward(RewardConfig{}));
    RewardConfig unknown = BloodReward(7);
    unknown.type = static_cast<RewardType>(7);
    EXPECT_FALSE(BattlePassManager::GiveReward(unknown)) << "a type the pass does not know";
    EXPECT_EQ(Blood() - blood, 7);
}

TEST_F(BattlePassTest, AChestRewardLandsInTheChestsBag) {
    RewardConfig chest;
    chest.type = RewardType::Item;
    chest.itemType = ItemType::Chest;
    chest.amount = 2;
    BagObject* bag = InventoryManager::Bag(ItemType::Chest);
    ASSERT_NE(bag, nullptr);
    const ItemObject* asset = chest.ItemObject();
    ASSERT_NE(asset, nullptr);
    auto amount = [&] {
        int n = 0;
        // Amounts are added over the slots, so the check holds whether the two chests share a slot
        // or take one each.
        for (const auto& slot : bag->SlotList()) n += slot->Amount;
        return n;
    };
    const int before = amount();
    EXPECT_TRUE(BattlePassManager::GiveReward(chest));
    EXPECT_EQ(amount() - before, 2);
    // Nothing may be left in the temporary bag: the chests have to go straight to their own.
    EXPECT_EQ(InventoryManager::TempBag()->Count(), 0);
}

TEST_F(BattlePassTest, PassBoughtWithNoSeasonRunningGoesToTheNewestSeasonPlayed) {
    SetNow(Utc(2027y / March / 10, 12));  // no season in March
    // Both entries exist, so the choice falls on the higher season number and not on the higher
    // tier.
    Entry(12).Tier = 3;
    Entry(13).Tier = 2;
    Entry(13).FreeRewardsClaimed = {0, 1};
    BattlePassManager::UnlockPremium();
    EXPECT_FALSE(Entry(12).Premium);
    EXPECT_TRUE(Entry(13).Premium);
    const double blood = Blood();
    // With no season running, both entries count as past. Season 12 pays three free tiers, 3
    // Blood. Season 13 has its free ones claimed and pays two premium tiers, 20 Blood, so 23 in
    // all.
    BattlePassManager::GrantPastSeasons();
    EXPECT_EQ(Entry(13).PremiumRewardsClaimed, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Blood() - blood, 3 * 1 + 2 * 10) << "season 12's free tiers and 13's premium ones";
}

TEST_F(BattlePassTest, PassBoughtBeforeAnySeasonWasPlayedUnlocksNothing) {
    SetNow(Utc(2027y / March / 10, 12));
    // There is no entry to mark, and the purchase must not create one.
    BattlePassManager::UnlockPremium();
    EXPECT_TRUE(pass->save->Seasons.empty());
}

TEST_F(BattlePassTest, PastSeasonsArePaidPastGapsAndTheCurrentSeasonIsLeftAlone) {
    SetNow(Utc(2027y / January / 10, 12));  // season 13 runs
    Settings()._seasonsData = {Season(11, 11, 2026, 10, 3), Season(12, 12, 2026),
                               Season(13, 1, 2027)};
    // Premium, tier 5, free 0-4 claimed, no premium claimed.
    Entry(12) = Data(true, 5, {0, 1, 2, 3, 4});
    // Free track of three: its tiers 4 and 5 have no free reward.
    Entry(11) = Data(false, 5);
    // A season the configuration no longer has.
    Entry(7) = Data(true, 2);
    // Four open free tiers that would pay 4 Blood if the running season were not left out.
    Entry(13) = Data(false, 4);
    const double blood = Blood();
    BattlePassManager::GrantPastSeasons();
    // Season 12 pays five premium tiers, 50, and season 11 its three free rewards, 3. Season 7 has
    // no configured rewards and adds nothing, which makes 53.
    EXPECT_EQ(Blood() - blood, 5 * 10 + 3 * 1);
    EXPECT_EQ(Entry(12).PremiumRewardsClaimed, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Entry(11).FreeRewardsClaimed, (std::vector<int32_t>{0, 1, 2, 3, 4}))
        << "the missing ones are recorded too";
    // The tiers are marked as claimed even though there was nothing to pay. Otherwise the entry
    // would keep reporting an available reward.
    EXPECT_EQ(Entry(7).FreeRewardsClaimed, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Entry(7).PremiumRewardsClaimed, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(Entry(13).FreeRewardsClaimed.empty()) << "the running season is claimed by hand";
    for (int n : {7, 11, 12}) EXPECT_FALSE(Entry(n).RewardAvailable()) << "not asked again: " << n;
    EXPECT_TRUE(DataManager::Queue().contains(BattlePassManager::StaticKey));
    const double after = Blood();
    // The second run finds each past tier recorded, so the claim lists are what stops a double
    // payment.
    BattlePassManager::GrantPastSeasons();
    EXPECT_EQ(Blood(), after) << "paid once";
}

struct RewardAvailableCase {
    const char* name;
    SeasonData data;
    bool available;
};
void PrintTo(const RewardAvailableCase& c, std::ostream* os) { *os << c.name; }

// Needs no manager, clock or configuration: the answer comes from the entry alone.
class RewardAvailable : public testing::TestWithParam<RewardAvailableCase> {};

// Compares how many claims a track has with the tier reached and doesn't look at which tiers they
// are. The premium list counts only when the pass is owned.
TEST_P(RewardAvailable, CountsClaimsAgainstTheTier) {
    EXPECT_EQ(GetParam().data.RewardAvailable(), GetParam().available);
}

// FreeOpen has one claim for two tiers. FreeDone has two, in reverse order, and is finished. The
// two premium rows hold the same claims and differ only in owning the pass.
INSTANTIATE_TEST_SUITE_P(
    Entries, RewardAvailable,
    testing::Values(RewardAvailableCase{"Nothing", Data(false, 0), false},
                    RewardAvailableCase{"FreeOpen", Data(false, 2, {0}), true},
                    RewardAvailableCase{"FreeDone", Data(false, 2, {1, 0}), false},
                    RewardAvailableCase{"PremiumOpen", Data(true, 1, {0}), true},
                    RewardAvailableCase{"PremiumNotOwned", Data(false, 1, {0}), false}),
    [](const auto& p) { return std::string(p.param.name); });

// "Seasons" lists the names of other remote keys, in load order; each season's own data is stored
// under its key.
constexpr const char* kValue =
    R"({"TiersPerDay":1,"TierBloodCost":50,"TierExpCost":[100,300],
        "Premium":{"ID":"com.quillmoss.duskbinder.didozo_pass_a","Value":500},
        "Seasons":["s_dec","s_broken","s_jan"]})";

TEST_F(BattlePassTest, AFetchReadsTheSeasonsFromTheirKeysUpToOneThatDoesNotRead) {
    // Names the remote entry this configuration reads; the seasons are then looked up beside it.
    config.remoteKey = "Battle Pass";
    FixedRemoteConfig::Use(std::string(R"({"Battle Pass":)") + kValue + R"(,
        "s_dec":{"Number":12,"Title":"Dec","Date":{"Month":12,"Year":2026},
                 "Rewards":{"Free":[{"type":"Currency","currencyType":"Blood","amount":5}]}},
        "s_broken":{"Number":"twelve"},
        "s_jan":{"Number":13,"Date":{"Month":1,"Year":2027}}})");
    ASSERT_TRUE(config.LoadConfigTask().IsDone()) << "read at once, on the main thread";
    EXPECT_EQ(Settings().TierExpCost, (std::vector<int32_t>{100, 300}));
    EXPECT_EQ(Settings().Premium.Value, 500);
    // The January season reads well but comes after the broken one in the list, so it is not
    // loaded. The three seasons set in SetUp are replaced.
    ASSERT_EQ(Settings()._seasonsData.size(), 1u) << "the broken key stops the load";
    EXPECT_EQ(Settings().Current().Number, 12);
    EXPECT_EQ(Settings().Current().Rewards.Free.at(0), BloodReward(5));
    // The save has no progress in season 12, so the first entry of the fetched cost table applies.
    EXPECT_EQ(BattlePassManager::NextExp(), 100);
}

struct RefusedCase {
    const char* name;
    // JSON text placed as it is into the value below, so it has to be a complete array.
    const char* costs;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedValue : public BattlePassTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValue, AValueWithoutUsableTierCostsIsRefusedAndThePreviousStays) {
    // Two entries, unlike the fixture's single 100, so a fallback to other values would show as
    // well.
    Settings().TierExpCost = {100, 200};
    config.remoteJson = std::string(R"({"TiersPerDay":5,"TierExpCost":)") + GetParam().costs + "}";
    config.LoadConfig(false);
    EXPECT_EQ(Settings().TierExpCost, (std::vector<int32_t>{100, 200}));
    // The value also carries a readable TiersPerDay of 5. It must not be taken, because the value
    // is refused as a whole.
    EXPECT_EQ(Settings().TiersPerDay, 2);
}

// One bad entry is enough: in the second case the 100 is usable, but the 0 beside it refuses the
// table.
INSTANTIATE_TEST_SUITE_P(Costs, RefusedValue,
                         testing::Values(RefusedCase{"Empty", "[]"},
                                         RefusedCase{"Zero", "[100, 0]"},
                                         RefusedCase{"Negative", "[-5]"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BattlePassSaveRecord, RoundTripsThroughTheSaveStreamUnderItsClassNames) {
    BattlePassSave save;
    // Each field has a value other than zero, false or empty, so one lost in writing or reading
    // would break the comparison.
    save.Seasons[12] = SeasonData{.Premium = true,
                                  .Tier = 4,
                                  .TierSkips = 1,
                                  .Exp = 37,
                                  .FreeRewardsClaimed = {0, 2},
                                  .PremiumRewardsClaimed = {1}};
    // A second entry with empty claim lists, added after 12 though its number is lower.
    save.Seasons[3] = Data(false, 1);
    const std::vector<uint8_t> bytes = platform::nrbf::Write(save);
    // Compares the whole save, so both season numbers and their entries have to come back.
    EXPECT_EQ(platform::nrbf::Read<BattlePassSave>(bytes), save);
    const std::string text(bytes.begin(), bytes.end());
    // Names are stored as plain text in this binary format, so the bytes can be searched. The plus
    // sign marks a nested class; changing this name changes the save format.
    EXPECT_NE(text.find("_Quillmoss.BattlePass.BattlePassSave+SeasonData"), std::string::npos);
}

}  // namespace
}  // namespace dusk::test
