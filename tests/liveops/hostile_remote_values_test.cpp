// Remote values outside what the game can use are refused before they replace the value in
// use: the refusal is logged with the key, the previous value stays. The game's own values all
// pass the same checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "campaign/kingdoms/StageDefinition.h"
#include "campaign/tombs/TombDefinition.h"
#include "campaign/tombs/TombsOfRuinSettings.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/config/KingdomsConfiguration.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/MinionConfigsReference.h"
#include "engine/Resources.h"
#include "liveops/AchievementConfigsReference.h"
#include "liveops/QuestConfigsReference.h"
#include "liveops/SeasonalEventController.h"
#include "platform/Json.h"
#include "shop/GiftConfig.h"
#include "shop/PiggyBankConfig.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// Takes `json` as `key`'s remote value through the asset the game reads it with: whether it
// was taken, and whether the value in use afterwards is the one before.
struct Taken {
    // Whether the value passed: ApplyRemote's answer for an asset, an empty validation error for a
    // record.
    bool taken;
    // For an asset this compares the value before and after. For a record no earlier value exists,
    // so it is simply the opposite of taken.
    bool kept;
};
using Apply = std::function<Taken(const std::string& key, std::string_view json)>;

template <class Asset>
Taken ThroughAsset(const std::string& key, std::string_view json) {
    // A new asset for each call, so one case cannot leave a value behind for the next and the
    // value before is the asset's default.
    Asset asset;
    // The refusal's log line names this key, and the test searches for it.
    asset.remoteKey = key;
    // The answer and the value are both read straight after ApplyRemote, so the work has to be
    // finished by the time it returns.
    asset.useTasks = false;
    // Values are compared as written JSON, which works for each asset type without an equality
    // operator. A change in a field that Write leaves out would not show up here.
    const std::string before = platform::json::Write(asset.Value());
    const bool taken = asset.ApplyRemote(json);
    return {taken, platform::json::Write(asset.Value()) == before};
}

// The records read straight from the configuration (the gift, the jar) are held to their own
// check; their readers' refusals have tests of their own.
template <class Record>
Taken ThroughRecord(const std::string& /*key*/, std::string_view json) {
    // Starts from a default record, reads the JSON into it and then runs the record's own check.
    // Nothing is applied anywhere, so this route covers the rules alone and not a reader's
    // fallback to its earlier value.
    Record r;
    platform::json::Read(json, r);
    // ValidationError returns a text; an empty one means that the record passed.
    const bool taken = ValidationError(r).empty();
    return {taken, !taken};
}

// One refused value: the key it arrives under, the route that takes it and the JSON itself. The
// name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct HostileCase {
    const char* name;
    const char* key;
    Apply apply;
    const char* json;
    // False for the records, because ThroughRecord only asks the check and ignores the key, so
    // there is no line to look for.
    bool logged = true;  // the asset logs the refusal with its key
};
// Makes test output show the case's name in place of a dump of the struct's bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// A well-formed stage list that must be accepted. It shows that the stage route does not simply
// refuse whatever it is given, which the refusal cases alone could not tell.
const char* kStage = R"([{"index":0,"waveCount":3,"enemies":[{"baseAmount":2}]}])";

class HostileRemoteValue : public EngineTest, public ::testing::WithParamInterface<HostileCase> {};

// Runs one case through its route and checks three things: the value is refused, the value in use
// is unchanged, and, where the route logs, exactly one line names the key.
TEST_P(HostileRemoteValue, IsRefusedLoggedWithItsKeyAndThePreviousValueStays) {
    const HostileCase& c = GetParam();
    const Taken hostile = c.apply(c.key, c.json);
    EXPECT_FALSE(hostile.taken) << c.json;
    EXPECT_TRUE(hostile.kept) << c.json;
    // Record cases are complete at this point; the rest is about the asset's log line.
    if (!c.logged) return;
    // The quotes around the key are part of the search, so a line about a longer key that merely
    // contains this one is not counted.
    const std::string needle = "\"" + std::string(c.key) + "\" was refused";
    const auto logs = LogTexts();
    // Exactly one: zero would mean a silent refusal, and more would mean that the same refusal is
    // reported repeatedly.
    EXPECT_EQ(
        std::count_if(logs.begin(), logs.end(),
                      [&](const std::string& t) { return t.find(needle) != std::string::npos; }),
        1)
        << "logged once, with its key";
}

// Each constant ties a key's JSON to the type that reads it. Apply hides that type, so a single
// table can hold cases for all of them. A new remote type needs a constant here before it can have
// cases.
const Apply kBattle = ThroughAsset<BattleSettingsConfiguration>;
const Apply kStages = ThroughAsset<StagesReference>;
const Apply kKingdoms = ThroughAsset<KingdomsConfiguration>;
const Apply kQuests = ThroughAsset<quest::QuestConfigsReference>;
const Apply kAchievements = ThroughAsset<quest::AchievementConfigsReference>;
const Apply kTombs = ThroughAsset<TombsRemote>;
const Apply kTombSettings = ThroughAsset<TombsOfRuinSettingsReference>;
const Apply kLootable = ThroughAsset<LootableEnemiesConfiguration>;
const Apply kEnemies = ThroughAsset<EnemyConfigsReference>;
const Apply kMinions = ThroughAsset<MinionConfigsReference>;
// From here on the types are plain records without an asset around them, so their cases below pass
// false for logged.
const Apply kGift = ThroughRecord<GiftConfig>;
const Apply kPiggy = ThroughRecord<PiggyBankConfig>;
const Apply kHalloween = ThroughRecord<halloween::Config>;
const Apply kChristmas = ThroughRecord<christmas::Config>;

// Each case sets a value outside its permitted range and keeps the JSON well formed, so the
// refusal comes from the checks and not from parsing. Some values are wrong only in combination: a
// min_total of 6 is refused beside a max_total of 1, and a growth of 2000000000 per level over 5
// levels goes beyond what a 32-bit int holds by the second level. Others would break later
// arithmetic, such as a wave divisor of 0. The keys match those the shipped values use.
INSTANTIATE_TEST_SUITE_P(
    Variants, HostileRemoteValue,
    ::testing::Values(
        HostileCase{"battle_negative_mana", "battle_settings", kBattle, R"({"ManaCapacity":-50})"},
        HostileCase{"battle_huge_mana", "battle_settings", kBattle, R"({"ManaCapacity":1e9})"},
        HostileCase{"battle_negative_regen", "battle_settings", kBattle, R"({"ManaRegen":-3})"},
        HostileCase{"battle_huge_spawn_cap", "battle_settings", kBattle,
                    R"({"EnemySpawnCap":1000000000})"},
        HostileCase{"battle_huge_bats", "battle_settings", kBattle,
                    R"({"BatSpawnCount":1000000000})"},
        HostileCase{"battle_huge_energy", "battle_settings", kBattle,
                    R"({"MaxEnergy":1000000000})"},
        HostileCase{"battle_negative_crit", "battle_settings", kBattle,
                    R"({"BaseCritChance":-0.5})"},
        HostileCase{"battle_huge_delay", "battle_settings", kBattle,
                    R"({"AutoNextDelay":1000000000})"},
        HostileCase{"battle_negative_rolloff", "battle_settings", kBattle,
                    R"({"SpeedRolloffValue":-1})"},
        HostileCase{"stage_negative_waves", "campaign_k1_stages_1-24", kStages,
                    R"([{"index":0,"waveCount":-5,"enemies":[]}])"},
        HostileCase{"stage_enemy_in_wave_minus_5", "campaign_k1_stages_1-24", kStages,
                    R"([{"index":0,"waveCount":3,"enemies":[{"waves":[-5]}]}])"},
        HostileCase{"empty_title_list", "campaign_kingdoms", kKingdoms, R"({"title":[]})"},
        HostileCase{"empty_title", "campaign_kingdoms", kKingdoms, R"({"title":["Vale",""]})"},
        HostileCase{"quest_negative_goal", "quests_daily", kQuests,
                    R"({"quests":[{"eventsRequired":-5,"reward":{"type":1,"amount":5}}]})"},
        HostileCase{"quest_negative_reward", "quests_daily", kQuests,
                    R"({"quests":[{"eventsRequired":5,"reward":{"type":1,"amount":-500}}]})"},
        HostileCase{"quest_huge_reward", "quests_weekly", kQuests,
                    R"({"quests":[{"eventsRequired":5,"reward":{"type":1,"amount":2000000000}}]})"},
        HostileCase{"quest_negative_bonus", "quests_weekly", kQuests,
                    R"({"quests":[],"completeAllRewardAmount":-100})"},
        HostileCase{"achievement_zero_goal", "achievements", kAchievements,
                    R"({"groups":[{"title":"t","achievements":[{"eventsRequired":0}]}]})"},
        HostileCase{"tomb_huge_group", "tombs_levels_1-15", kTombs,
                    R"([{"level":1,"enemies":[{"baseAmount":1000000000}]}])"},
        HostileCase{"tomb_negative_reward", "tombs_levels_1-15", kTombs,
                    R"([{"level":1,"enemies":[],"reward":{"type":1,"amount":-1}}])"},
        HostileCase{"tomb_huge_tokens", "tombs_settings", kTombSettings,
                    R"({"tokensPerDay":1000000000})"},
        HostileCase{"lootable_min_above_max", "lootable_enemies", kLootable,
                    R"({"Settings":{"max_total":1,"min_total":6,"wave_devision_number":3}})"},
        HostileCase{"lootable_zero_divisor", "lootable_enemies", kLootable,
                    R"({"Settings":{"max_total":6,"min_total":1,"wave_devision_number":0}})"},
        HostileCase{"enemy_huge_health", "campaign_k1_enemies_normal", kEnemies,
                    R"({"values":[{"Type":"Infantry","BaseHealth":1e300}]})"},
        HostileCase{"enemy_negative_damage", "campaign_k1_enemies_normal", kEnemies,
                    R"({"values":[{"Type":"Archer","BaseDamage":-10}]})"},
        HostileCase{"enemy_huge_speed", "campaign_k2_enemies_hell", kEnemies,
                    R"({"values":[{"Type":"Mage","BaseMoveSpeed":1000000000}]})"},
        HostileCase{"minion_negative_health", "minion_configs", kMinions,
                    R"({"values":[{"Type":"Zombie","BaseHealth":-1}]})"},
        HostileCase{"gift_negative_amount", "Daily Gift", kGift,
                    R"({"reward":{"type":2,"itemType":3,"amount":-1}})", false},
        HostileCase{"gift_negative_claims", "Daily Gift", kGift, R"({"FreeClaims":-2})", false},
        HostileCase{"gift_huge_claims", "Daily Gift", kGift, R"({"AdClaims":1000000000})", false},
        HostileCase{"piggy_negative_reward", "Piggy Bank", kPiggy, R"({"baseReward":-300})", false},
        HostileCase{"piggy_share_above_one", "Piggy Bank", kPiggy,
                    R"({"percentageRequiredToCollect":5})", false},
        HostileCase{"piggy_negative_drop", "Piggy Bank", kPiggy,
                    R"({"eventRewards":{"stageCleared":-8}})", false},
        HostileCase{"piggy_huge_growth", "Piggy Bank", kPiggy,
                    R"({"maxLevel":5,"rewardGrowthPerLevel":2000000000})", false},
        HostileCase{"halloween_negative_cap", "Halloween", kHalloween, R"({"maxBuysBig":-1})",
                    false},
        HostileCase{"halloween_negative_hearts", "Halloween", kHalloween,
                    R"({"Milestones":[{"PumpkinsRequired":10,"HeartsReward":-50}]})", false},
        HostileCase{"christmas_negative_check_in", "Christmas", kChristmas,
                    R"({"CheckIn":[{"Reward":2,"Amount":-500}]})", false},
        HostileCase{"christmas_unknown_check_in_currency", "Christmas", kChristmas,
                    R"({"CheckIn":[{"Reward":99,"Amount":5}]})", false},
        HostileCase{"christmas_huge_souls", "Christmas", kChristmas,
                    R"({"Milestones":[{"CookiesRequired":10,"SoulsReward":1e300}]})", false}),
    [](const auto& p) { return std::string(p.param.name); });

// The shipped values of every key the cases above touch pass the checks, so none is refused
// in a normal run.
using ShippedRemoteValues = EngineTest;

// The counterpart to the refusals: limits set too tight would turn away the game's own values.
// When a limit or a shipped value changes, this test shows whether the two still fit together.
TEST_F(ShippedRemoteValues, PassTheChecks) {
    const std::filesystem::path file =
        engine::Resources::Root() / "remote" / "2c6e9d14-83a7-4b5f-b0d2-7e4a1f9c3856.json";
    std::ifstream in(file);
    // Stops here if the file cannot be opened, so the message names the path instead of reporting
    // a parse error.
    ASSERT_TRUE(in) << file;
    const nlohmann::json values = nlohmann::json::parse(in);
    // Pairs each key with the same route the refusal cases use. Several keys can share one route,
    // as the four stage lists do. The enemy lists are left to the loop further down.
    const std::pair<const char*, Apply> keys[] = {
        {"battle_settings", kBattle},
        {"campaign_k1_stages_1-24", kStages},
        {"campaign_k1_stages_25-45", kStages},
        {"campaign_k2_stages_1-24", kStages},
        {"campaign_k2_stages_25-45", kStages},
        {"campaign_kingdoms", kKingdoms},
        {"quests_daily", kQuests},
        {"quests_weekly", kQuests},
        {"achievements", kAchievements},
        {"tombs_levels_1-15", kTombs},
        {"tombs_levels_16-30", kTombs},
        {"tombs_settings", kTombSettings},
        {"lootable_enemies", kLootable},
        {"minion_configs", kMinions},
        {"Daily Gift", kGift},
        {"Piggy Bank", kPiggy},
        {"Halloween", kHalloween},
        {"Christmas", kChristmas},
    };
    for (const auto& [key, apply] : keys) {
        // Has to stop the test and not just record a failure: values is const, and indexing a
        // const JSON object with a missing key is undefined behaviour.
        ASSERT_TRUE(values.contains(key)) << key;
        // The routes take JSON text, so the parsed part is written out again with dump(). Only
        // taken matters here; kept would be false for a shipped value that differs from the
        // default.
        EXPECT_TRUE(apply(key, values[key].dump()).taken) << key;
    }
    // Every kingdom's and difficulty's enemies.
    for (const auto& [key, value] : values.items()) {
        // Picks the enemy lists by name, for example campaign_k1_enemies_normal, so a list added
        // to the file under the same naming is checked without a change here. If no key matched,
        // this loop would check nothing and still pass.
        if (key.find("_enemies_") != std::string::npos) {
            EXPECT_TRUE(kEnemies(key, value.dump()).taken) << key;
        }
    }
    // The key is only a label for this call; what counts is that the plain list passes.
    EXPECT_TRUE(kStages("stages", kStage).taken);
}

}  // namespace
}  // namespace dusk::test
