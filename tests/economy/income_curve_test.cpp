// The daily rate curves: one definition against a kingdom's progress, the first-definition
// rule, cent rounding, and the authored curves of both kingdoms against their own examples.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <vector>

#include "economy/IncomeBoostController.h"
#include "economy/IncomeSystem.h"
#include "economy/KingdomCurrencyIncomeDefinition.h"
#include "economy/KingdomCurrencyIncomeDefinitions.h"
#include "economy/ReliquaryBoostConfigReference.h"
#include "economy/ReliquaryBoostConfigWrapper.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "tests/economy/KingdomIncomeTestCase.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

// Evaluates daily rate curves at chosen kingdom progress, first on definitions built in memory,
// then on the authored assets and the remote JSON defaults. HardCurve is the basic curve: growth
// counts both of its ends, Hard 10 to Hard 20, so it tops out at 100 + 11 * 10 = 210. The
// AuthoredIncome tests load assets by name, compare them as written JSON and reach the remote
// files through ForEachRemoteEnvironment. The last tests cover the default lookup tables of
// IncomeConfiguration and the refusal of remote tables that would break them.
KingdomCurrencyIncomeDefinition HardCurve() {
    KingdomCurrencyIncomeDefinition d;
    d.currency = CurrencyType::Souls;
    d.startValue = 100;
    d.growthPerStage = 10;
    d.unlocked = {D::Hard, 10};
    d.growthStart = KingdomState{D::Hard, 10};
    d.growthStop = KingdomState{D::Hard, 20};
    return d;
}

struct CurveCase {
    KingdomState progress;
    double expected;
};

// The stage where growth starts already adds its step: Hard 10 gives 100 + 1 * 10 = 110, Hard 15
// has six stages and gives 160, and Hard 20 has eleven and gives 210. Past the stop the rate holds
// instead of falling back.
TEST(IncomeCurve, CountsEveryReachedStageBetweenStartAndStop) {
    const KingdomCurrencyIncomeDefinition d = HardCurve();
    const std::vector<CurveCase> cases = {
        {{D::Normal, 0}, 0},        {{D::Normal, 44}, 0}, {{D::Normal, 45}, 100},
        {{D::Hard, 9}, 0},          {{D::Hard, 10}, 110}, {{D::Hard, 15}, 160},
        {{D::Hard, 20}, 210},       {{D::Hard, 45}, 210}, {{D::Nightmare, 3}, 210},
        {{D::Impossible, 45}, 210}, {{D::Hard, 60}, 210},  // stages past 45 count as 45
    };
    for (const CurveCase& c : cases) {
        const CurrencyDouble v = d.Value(c.progress);
        // The currency is checked on the zero amounts as well: a rate that is not open yet still
        // answers under its own type.
        EXPECT_EQ(v.type, CurrencyType::Souls);
        EXPECT_DOUBLE_EQ(v.amount, c.expected)
            << static_cast<int>(c.progress.difficulty) << "/" << c.progress.stage;
    }
}

// Stages run on from one difficulty into the next, 45 to each. Normal 41..45 gives 1 + 5 = 6, Hard
// 1..3 brings it to 9, and the stop at Hard 5 limits it to 1 + 5 + 5 = 11 however far the kingdom
// goes.
TEST(IncomeCurve, GrowthAcrossDifficultiesAndOpenEnds) {
    KingdomCurrencyIncomeDefinition d;
    d.startValue = 1;
    d.growthPerStage = 1;
    d.unlocked = {D::Normal, 40};
    d.growthStart = KingdomState{D::Normal, 41};
    d.growthStop = KingdomState{D::Hard, 5};
    EXPECT_DOUBLE_EQ(d.Value({D::Normal, 40}).amount, 1);
    EXPECT_DOUBLE_EQ(d.Value({D::Normal, 45}).amount, 6);  // 41..45
    EXPECT_DOUBLE_EQ(d.Value({D::Hard, 3}).amount, 9);     // + Hard 1..3
    EXPECT_DOUBLE_EQ(d.Value({D::Hell, 45}).amount, 11);   // stops at Hard 5

    // Without start and stop the growth runs from where the rate starts to the very end.
    d.growthStart.reset();
    d.growthStop.reset();
    // The unlocking stage now counts as the first growth stage, so Normal 40 gives 2 where the
    // explicit start at 41 gave 1.
    EXPECT_DOUBLE_EQ(d.Value({D::Normal, 40}).amount, 2);
    // The start value 1, six stages of Normal 40..45, and 45 for each of the four later
    // difficulties: 187.
    EXPECT_DOUBLE_EQ(d.Value({D::Impossible, 45}).amount, 1 + 6 + 4 * 45);
}

// 0.125 and 0.375 are exact in binary, so they are true halves of a cent: 12.5 goes down to the
// even 12 and 37.5 goes up to the even 38. The other two starts are ordinary rounding, 100.4 cents
// to 100 and 66.67 to 67.
TEST(IncomeCurve, RoundsToCentsHalvesToEven) {
    KingdomCurrencyIncomeDefinition d;
    d.unlocked = {D::Normal, 0};
    for (auto [start, expected] : std::vector<std::pair<double, double>>{
             {0.125, 0.12}, {0.375, 0.38}, {1.004, 1.0}, {2.0 / 3.0, 0.67}}) {
        d.startValue = start;
        EXPECT_DOUBLE_EQ(d.Value({D::Normal, 1}).amount, expected) << start;
    }
}

TEST(IncomeCurve, FirstDefinitionOfTheCurrencyWins) {
    KingdomCurrencyIncomeDefinitions defs;
    KingdomCurrencyIncomeDefinition a = HardCurve(), b = HardCurve();
    // Only the start value differs, so the result tells which definition was used: 110 from the
    // first, 1009 from the second, and 1119 if the two were added up.
    b.startValue = 999;
    defs.currencyDefinitions = {a, b};
    EXPECT_DOUBLE_EQ(defs.IncomeValue(CurrencyType::Souls, {D::Hard, 10}), 110);
    // A currency without a definition is no error; it answers zero under the type that was asked
    // for.
    const CurrencyDouble none = defs.Income(CurrencyType::Pages, {D::Hard, 10});
    EXPECT_EQ(none.type, CurrencyType::Pages);
    EXPECT_EQ(none.amount, 0);
}

// The authored data: each kingdom's examples hold for its curves, the remote defaults carry
// the same curves, and the configuration carries the game's defaults.
class AuthoredIncome : public EngineTest {
  protected:
    // Calls `check` with the remote defaults of each environment (the redirect file is not
    // one) and answers how many there were.
    template <class F>
    static int ForEachRemoteEnvironment(F&& check) {
        int environments = 0;
        // The order of directory entries is unspecified, so a check must not depend on which
        // environment comes first.
        for (const auto& file :
             std::filesystem::directory_iterator(engine::Resources::Root() / "remote")) {
            auto all = nlohmann::ordered_json::parse(
                engine::Resources::ReadText("remote/" + file.path().filename().string()));
            if (!all.contains("App Values")) continue;
            // Counted before the check runs. A failed ASSERT inside `check` leaves only that
            // lambda, so the remaining files are still visited and counted.
            ++environments;
            check(file.path(), all);
        }
        // Callers compare this number, because a folder with no matching file would otherwise pass
        // without a single check.
        return environments;
    }
};

TEST_F(AuthoredIncome, EveryTestCaseMatchesItsCurve) {
    for (const char* name : {"Income/K1IncomeDefinitions", "Income/K2IncomeDefinitions"}) {
        const auto& asset = engine::Resources::Load<KingdomCurrencyIncomeDefinitionReference>(name);
        const KingdomIncomeTestCases examples = KingdomIncomeTestCases::Of(name);
        // With no examples the loop below would run zero times and the test would pass having
        // proved nothing.
        ASSERT_FALSE(examples.testCases.empty()) << name;
        // The examples must hold for the authored curves and for the remote copy kept in the same
        // asset, since either may supply the rates.
        for (const KingdomCurrencyIncomeDefinitions* defs : {&asset.data, &asset.remoteData}) {
            ASSERT_FALSE(defs->currencyDefinitions.empty()) << name;
            for (const KingdomIncomeTestCase& t : examples.testCases)
                EXPECT_NEAR(defs->IncomeValue(t.currency, t.state), t.expectedAmount, 1e-9)
                    << name << " " << platform::json::Write(t);
        }
        // Comparing the written JSON covers every field that is serialized, and a failure prints
        // both texts in full.
        EXPECT_EQ(platform::json::Write(asset.data.currencyDefinitions),
                  platform::json::Write(asset.remoteData.currencyDefinitions))
            << name;
    }
}

TEST_F(AuthoredIncome, RemoteDefaultsCarryTheSameCurves) {
    const int environments = ForEachRemoteEnvironment(
        [](const std::filesystem::path& path, nlohmann::ordered_json& all) {
            for (auto [key, name] : {std::pair{"income_k1", "Income/K1IncomeDefinitions"},
                                     std::pair{"income_k2", "Income/K2IncomeDefinitions"}}) {
                // This has to come before all[key]: on a JSON object that is not const, operator[]
                // inserts a null for a key it does not find.
                ASSERT_TRUE(all.contains(key)) << path << " " << key;
                KingdomCurrencyIncomeDefinitions remote;
                ASSERT_TRUE(platform::json::Read(all[key].dump(), remote));
                const auto& asset =
                    engine::Resources::Load<KingdomCurrencyIncomeDefinitionReference>(name);
                // Ties the asset to the key that was just read, so a renamed key cannot leave the
                // two sides matching by content alone.
                EXPECT_EQ(asset.remoteKey, key);
                EXPECT_EQ(platform::json::Write(remote.currencyDefinitions),
                          platform::json::Write(asset.data.currencyDefinitions))
                    << path << " " << key;
            }
            IncomeConfiguration config;
            ASSERT_TRUE(platform::json::Read(all["income_configuration"].dump(), config));
            // The reference is a default-constructed IncomeConfiguration, so changing a default in
            // code means changing the remote files too.
            EXPECT_EQ(platform::json::Write(config), platform::json::Write(IncomeConfiguration{}));
        });
    EXPECT_EQ(environments, 2);
}

TEST_F(AuthoredIncome, SecondKingdomPaysMoreNetherThanTheFirst) {
    const auto& k1 = engine::Resources::Load<KingdomCurrencyIncomeDefinitionReference>(
        "Income/K1IncomeDefinitions");
    const auto& k2 = engine::Resources::Load<KingdomCurrencyIncomeDefinitionReference>(
        "Income/K2IncomeDefinitions");
    for (int s : {1, 20, 45})
        EXPECT_GT(k2.Value().IncomeValue(CurrencyType::Nether, {D::Normal, s}),
                  k1.Value().IncomeValue(CurrencyType::Nether, {D::Normal, s}));
    // Every curve rises (or holds) with progress.
    for (const auto* defs : {&k1.Value(), &k2.Value()})
        for (const auto& d : defs->currencyDefinitions) {
            // Starts again for each definition. Beginning at 0 also means that a curve's first
            // value may not be negative.
            double last = 0;
            // Casting 0..4 relies on the difficulties being numbered in order of progress. The
            // step from stage 45 to stage 0 of the next difficulty is compared too, so a rate may
            // not dip there.
            for (int i = 0; i < 5; ++i)
                for (int s = 0; s <= 45; ++s) {
                    const double v = d.Value({static_cast<D>(i), s}).amount;
                    EXPECT_GE(v + 1e-9, last) << static_cast<int>(d.currency);
                    last = v;
                }
        }
}

// The boost divides by its charges and seconds per charge: the authored values and the remote
// defaults both need them positive, and the controller starts from them.
TEST_F(AuthoredIncome, BoostConfigurationIsUsableAndMatchesItsRemoteDefault) {
    const auto& asset = engine::Resources::Load<ReliquaryBoostConfigReference>(
        "Config/ReliquaryBoostConfigReference");
    const ReliquaryBoostConfig& local = asset.Config();
    EXPECT_GT(local.charges, 0);
    EXPECT_GT(local.duration, 0);
    EXPECT_GT(local.reward_premium, 0);
    // Both getters are static and are called here without this test making a controller, so they
    // have to find the authored values by themselves.
    EXPECT_EQ(IncomeBoostController::MaxCharges(), local.charges);
    EXPECT_EQ(IncomeBoostController::DurationPerCharge(), local.duration);
    const int environments = ForEachRemoteEnvironment(
        [&](const std::filesystem::path& path, nlohmann::ordered_json& all) {
            ASSERT_TRUE(all.contains(asset.remoteKey)) << path;
            ReliquaryBoostConfigWrapper remote;
            ASSERT_TRUE(platform::json::Read(all[asset.remoteKey].dump(), remote));
            EXPECT_EQ(platform::json::Write(remote), platform::json::Write(asset.data)) << path;
        });
    EXPECT_EQ(environments, 2);
}

TEST_F(AuthoredIncome, ConfigurationHoldsTheDefaults) {
    const auto& c = engine::Resources::Load<CampaignIncomeConfigurationReference>(
        "Income/CampaignIncomeConfiguration");
    EXPECT_EQ(platform::json::Write(c.Value()), platform::json::Write(IncomeConfiguration{}));
    EXPECT_EQ(platform::json::Write(c.data), platform::json::Write(IncomeConfiguration{}));
}

TEST(IncomeConfigurationDefaults, TablesAndAccessors) {
    const IncomeConfiguration c;
    // One entry for each level from 0 to 30.
    ASSERT_EQ(c.campaignModifierLookup.size(), 31u);
    // The modifier rises by 0.05 a level, so level 2 gives 1.10 and level 30 gives 1 + 30 * 0.05 =
    // 2.5.
    EXPECT_DOUBLE_EQ(c.CampaignModifier(0), 1.0);
    EXPECT_DOUBLE_EQ(c.CampaignModifier(2), 1.10);
    EXPECT_DOUBLE_EQ(c.CampaignModifier(30), 2.5);
    EXPECT_DOUBLE_EQ(c.CampaignModifier(40), 2.5) << "a level above the table reads its top";
    EXPECT_DOUBLE_EQ(c.CampaignCost(1), 20);
    EXPECT_DOUBLE_EQ(c.CampaignCost(30), 745);
    // The Blood table is per day and the accessor answers per hour, hence the division by 24.
    EXPECT_DOUBLE_EQ(c.BloodIncome(3), 35.0 / 24);
    EXPECT_DOUBLE_EQ(c.BloodIncome(30), 440.0 / 24);
    EXPECT_DOUBLE_EQ(c.BloodCost(30), 900);
    // Costs differ from modifiers here: a level above the table has no price, so the lookup throws
    // instead of reading the top entry.
    EXPECT_THROW(c.CampaignCost(31), std::out_of_range);
    EXPECT_EQ(c.hourCap, 12);
    EXPECT_EQ(ValidationError(c), "");
}

TEST(IncomeConfigurationDefaults, BreakingRemoteTablesAreRefused) {
    CampaignIncomeConfigurationReference asset;
    asset.useTasks = false;
    EXPECT_FALSE(asset.ApplyRemote(R"({"campaignCostLookup": [0, 1]})"));
    EXPECT_FALSE(asset.ApplyRemote(R"({"hourCap": 0})"));
    // A refusal leaves the former table whole; the two entries offered above must not replace its
    // 31.
    EXPECT_EQ(asset.Value().campaignCostLookup.size(), 31u);
    // One key is enough for an update to be accepted.
    EXPECT_TRUE(asset.ApplyRemote(R"({"hourCap": 24})"));
    EXPECT_EQ(asset.Value().hourCap, 24);
}

}  // namespace
}  // namespace dusk::test
