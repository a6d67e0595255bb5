// Remote-backed configuration assets: which value the asset reads as, and how a completed fetch
// replaces the remote one (on a worker task or at once); the local lists of unit models, and
// the rank table that editor validation leaves alone.
#include <gtest/gtest.h>

#include "battle/flow/WavesReference.h"
#include "core/config/ReferenceData.h"
#include "core/config/RemoteReferenceData.h"
#include "core/units/RankModifiersReference.h"
#include "inventory/MinionListReference.h"
#include "tests/core/RemoteConfigTest.h"

namespace dusk {
namespace {

// The default values show up in expected results: a parse that leaves out the name gives "imp", so
// {50, "imp"} proves a fresh record was filled, not the snapshot overwritten. Changing a default
// changes those expectations too.
struct Tuning {
    int health = 10;
    std::string name = "imp";
    bool operator==(const Tuning&) const = default;
};
DUSK_RECORD(Tuning, "Tuning", (), (health, name))

class TuningReference : public RemoteReferenceData<Tuning> {};
// The list form exists because a list differs from a record when a key is missing: "{}" parses as
// a default Tuning but does not fit a vector.
class TuningListReference : public RemoteReferenceData<std::vector<Tuning>> {};
class LocalTuning : public ReferenceData<Tuning> {};

using test::kRedirectEnv;

// Works on two remote assets written afresh for each test, with different numbers in the local
// data, the stored snapshot and the fetched text, so that a value alone tells where it came from.
class ReferenceDataTest : public test::RemoteConfigTest {
  protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        // Version 1.5 matches the redirect entry below, so the second pass of a fetch goes to
        // "prod", the environment that Fetch writes.
        platform::AppInfo::SetVersion("1.5");
        WriteEnv(kRedirectEnv, test::RedirectJson("prod", {{1.5, "prod"}}));
        Write("References/Tuning.json", R"({"data": {"health": 1, "name": "local"},
            "remoteKey": "Tuning", "remoteData": {"health": 2, "name": "snapshot"}})");
        // The local list is empty and the snapshot has one entry, so a size of 1 means the remote
        // side was read.
        Write("References/List.json", R"({"data": [], "remoteKey": "List",
            "remoteData": [{"health": 7}]})");
    }
    // Tests set a flag through one call and read the value through another, so they rely on Load
    // returning the same object for the same path. The first call also loads the asset, and a
    // handler added after it runs after the asset's own.
    TuningReference& Asset() {
        return engine::Resources::Load<TuningReference>("References/Tuning");
    }
    TuningListReference& List() {
        return engine::Resources::Load<TuningListReference>("References/List");
    }
    // Both passes, then the frame that hands over a worker's parse.
    void Fetch(const std::string& prod) {
        WriteEnv("prod", prod);
        RemoteConfigurationManager::FetchRemote();
        // One frame completes the redirect fetch, one the fetch of "prod", and the third delivers
        // a parse made on a task. Without a task the third frame changes nothing.
        RunFrames(3);
    }
};

TEST_F(ReferenceDataTest, BeforeAnyFetchTheStoredSnapshotIsRead) {
    EXPECT_EQ(Asset().Value(), (Tuning{2, "snapshot"}));
    EXPECT_EQ(static_cast<const Tuning&>(Asset()).name, "snapshot");
    // The flag is looked at when the value is read: the same loaded asset goes from {2,
    // "snapshot"} to {1, "local"} with no reload.
    Asset().useRemote = false;
    EXPECT_EQ(Asset().Value(), (Tuning{1, "local"}));
}

TEST_F(ReferenceDataTest, LocalAssetsReadTheirData) {
    Write("References/Local.json", R"({"data": {"health": 4}})");
    LocalTuning& local = engine::Resources::Load<LocalTuning>("References/Local");
    // The file gives only the health, so the name comes from Tuning's default.
    EXPECT_EQ(local.Value(), (Tuning{4, "imp"}));
    local.SetValue({5, "set"});
    // A value set at run time replaces the loaded one, and the conversion operator gives the same
    // result as Value().
    EXPECT_EQ(static_cast<const Tuning&>(local), (Tuning{5, "set"}));
}

// One rule about what a finished fetch does to the asset. The expected value and the expected text
// are separate because the text is stored even when it cannot be used.
struct RuleCase {
    const char* name;
    const char* prod;  // the chosen environment's values
    bool useRemote;
    Tuning expected;
    // The fetched value as compact JSON: the file's {"health": 50} is expected back as
    // {"health":50}, without the space.
    const char* remoteJson;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

// Pairs each rule with both settings of useTasks, since parsing on a task and parsing at once must
// end in the same state.
class RecordRules : public ReferenceDataTest,
                    public ::testing::WithParamInterface<std::tuple<RuleCase, bool>> {};

TEST_P(RecordRules, AfterAFetch) {
    const auto& [c, useTasks] = GetParam();
    // Both flags are set before the fetch, because its completion is what starts the load. Calling
    // Asset() here also makes sure the asset is loaded by then.
    Asset().useRemote = c.useRemote;
    Asset().useTasks = useTasks;
    Fetch(c.prod);
    EXPECT_EQ(Asset().Value(), c.expected);
    // Checked in every case, including remote off and text that does not fit: {"health":"many"} is
    // kept as text while the value stays {2, "snapshot"}.
    EXPECT_EQ(Asset().remoteJson, c.remoteJson);
}

// Five rules times two settings make ten tests. A missing key and a null differ: the missing key
// reads as "{}", which parses and gives {10, "imp"}, while null does not replace the snapshot {2,
// "snapshot"}.
INSTANTIATE_TEST_SUITE_P(
    Rules, RecordRules,
    ::testing::Combine(
        ::testing::Values(
            // A fresh record: fields the text leaves out take the constructor's defaults.
            RuleCase{"remote_value",
                     R"({"Tuning": {"health": 50}})",
                     true,
                     {50, "imp"},
                     R"({"health":50})"},
            RuleCase{"missing_key_gives_constructor_defaults", "{}", true, {10, "imp"}, "{}"},
            RuleCase{"text_that_does_not_fit_keeps_the_value",
                     R"({"Tuning": {"health": "many"}})",
                     true,
                     {2, "snapshot"},
                     R"({"health":"many"})"},
            RuleCase{"null_keeps_the_value", R"({"Tuning": null})", true, {2, "snapshot"}, "null"},
            RuleCase{"local_value_when_remote_is_off",
                     R"({"Tuning": {"health": 50}})",
                     false,
                     {1, "local"},
                     R"({"health":50})"}),
        ::testing::Bool()),
    [](const auto& p) {
        // The suffix keeps the two runs of a rule apart, as test names within a suite must be
        // unique.
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "_on_a_task" : "_at_once");
    });

TEST_F(ReferenceDataTest, ListsKeepTheirValueUnlessTheTextIsAList) {
    Fetch("{}");  // a missing key reads as "{}", which is no list
    // An assertion that stops the test, since the next line indexes the first element.
    ASSERT_EQ(List().Value().size(), 1u);
    EXPECT_EQ(List().Value()[0].health, 7);
    Fetch(R"({"List": [{"health": 3}, {"health": 4}]})");
    ASSERT_EQ(List().Value().size(), 2u);
    // Each element is built fresh as well: the second entry has only a health, so its name is
    // "imp".
    EXPECT_EQ(List().Value()[1], (Tuning{4, "imp"}));
}

// Tells the two modes apart by what a later subscriber sees while the fetch is being announced:
// the old value if a task is still to deliver, the new one if the asset parsed at once.
TEST_F(ReferenceDataTest, ATaskShowsTheValueFromALaterFrameAndAtOnceWithoutOne) {
    WriteEnv("prod", R"({"Tuning": {"health": 50}})");
    for (bool useTasks : {false, true}) {
        SCOPED_TRACE(useTasks ? "on a task" : "at once");
        Asset().useTasks = useTasks;
        // Puts the snapshot back, because the first round leaves 50 in place and the second could
        // not otherwise tell an old value from a new one.
        Asset().remoteData = {2, "snapshot"};
        // A value no asset here holds, so a handler that did not run fails the check below.
        int inHandler = -1;
        auto handler = RemoteConfigurationManager::OnFetchCompleted.AddLambda(
            [&](RemoteConfigurationManager&, const platform::ConfigResponse&) {
                inHandler = Asset().Value().health;  // subscribed after the asset
            });
        RemoteConfigurationManager::FetchRemote();
        // Two frames cover the two passes, and the handler runs in the second. At once, the asset
        // already reads 50 there; on a task it still reads 2, and the extra frame further down
        // brings the 50.
        RunFrames(2);
        EXPECT_EQ(inHandler, useTasks ? 2 : 50);
        RunFrames(1);
        EXPECT_EQ(Asset().Value().health, 50);
        // The handler refers to a variable of this loop round, so it has to go before the round
        // ends; the next fetch would otherwise write through a dead reference.
        RemoteConfigurationManager::OnFetchCompleted.Remove(handler);
    }
}

// A service whose configuration the test swaps by hand.
class FixedService : public platform::RemoteConfigService {
  public:
    void SetEnvironmentID(std::string id) override { env = std::move(id); }
    const std::string& environmentId() const override { return env; }
    // Does nothing, so no completion is raised and the test alone decides when the asset loads.
    void FetchConfigs() override {}
    std::shared_ptr<const platform::RuntimeConfig> appConfig() const override { return config; }
    platform::ConfigRequestStatus requestStatus() const override {
        return platform::ConfigRequestStatus::None;
    }
    std::string sourceAddress() const override { return {}; }
    // Builds a new configuration instead of changing the current one, so a holder of the earlier
    // pointer still sees the earlier text. Until the first call the pointer is null.
    void Set(int health) {
        config = std::make_shared<const platform::RuntimeConfig>(
            "prod", platform::RuntimeConfig::Values{
                        {"Tuning", "{\"health\": " + std::to_string(health) + "}"}});
    }
    std::string env;
    std::shared_ptr<const platform::RuntimeConfig> config;
};

// Starts loads in a known order and checks that the last one started decides the value, first with
// a task overtaken by a direct load, then with two tasks.
TEST_F(ReferenceDataTest, TheNewestLoadWinsWhicheverFinishesLast) {
    auto service = std::make_shared<FixedService>();
    platform::RemoteConfigService::Install(service);
    TuningReference& asset = Asset();

    service->Set(1);
    platform::Operation<> older = asset.LoadConfigTask();
    service->Set(2);
    // The direct load is finished on return, as the next check runs no frame. The older parse of 1
    // is still waiting at this point and comes in with the frame after it.
    asset.LoadConfig(true);
    EXPECT_EQ(asset.Value().health, 2);
    RunFrames(1);
    ASSERT_TRUE(older.IsDone());
    EXPECT_EQ(asset.Value().health, 2) << "the older parse came in after the newer load";

    service->Set(3);
    // The operation returned here is dropped on purpose of the case: both tasks are outstanding
    // during the same frame, and only the newer one, with 4, may set the value.
    asset.LoadConfigTask();
    service->Set(4);
    platform::Operation<> newer = asset.LoadConfigTask();
    RunFrames(1);
    ASSERT_TRUE(newer.IsDone());
    EXPECT_EQ(asset.Value().health, 4);
    // The text comes from the newest load too, and keeps its space because it was put into the
    // configuration as it stands.
    EXPECT_EQ(asset.remoteJson, R"({"health": 4})");
}

TEST_F(ReferenceDataTest, ToolingQueries) {
    TuningReference& asset = Asset();
    EXPECT_FALSE(asset.HasRemote()) << "no stored local JSON";
    // The local health is 1 and the remote one 2, yet the answer is true: with no remote data to
    // compare, nothing counts as out of date.
    EXPECT_TRUE(asset.IsLocalUpToDate());
    EXPECT_TRUE(asset.UsingRemote());
    EXPECT_EQ(asset.Name(), "References/Tuning");

    // The same content as the local data, so that after validation both sides hold {1, "local"}
    // and agree. Changing the remote health to 9 then breaks the agreement.
    asset.remoteJson = R"({"health": 1, "name": "local"})";
    asset.OnValidate();  // the local JSON again, and the remote value from the stored text
    EXPECT_TRUE(asset.HasRemote());
    EXPECT_EQ(asset.remoteData, (Tuning{1, "local"}));
    EXPECT_TRUE(asset.IsLocalUpToDate());
    asset.remoteData.health = 9;
    EXPECT_FALSE(asset.IsLocalUpToDate());
    asset.json = "{}";
    EXPECT_FALSE(asset.HasRemote()) << "an empty object counts as no remote data";
}

// Unit models have no data form: the lists read as what the battle context sets, whatever the
// asset file holds.
TEST_F(ReferenceDataTest, UnitListsReadAsTheValueSetAtRunTime) {
    // Both files hold one entry, so an empty list after loading shows that the data was passed
    // over and not merely absent.
    Write("References/Minions.json", R"({"data": [{"type": 3}]})");
    Write("References/Waves.json", R"({"data": [{"enemies": []}]})");
    auto& minions = engine::Resources::Load<MinionListReference>("References/Minions");
    auto& waves = engine::Resources::Load<WavesReference>("References/Waves");
    EXPECT_TRUE(static_cast<const std::vector<Minion>&>(minions).empty());
    EXPECT_TRUE(waves.Value().empty());

    const MinionBase base(GeneratorType::Ghoul);
    const MinionConfig config(GeneratorType::Ghoul);
    // The unit is built from the addresses of the two locals above, which live until the end of
    // the test, longer than the checks that use it.
    minions.SetValue({Minion(&base, &config)});
    waves.SetValue(std::vector<Wave>(2));
    const std::vector<Minion>& team = minions;
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0].Type(), GeneratorType::Ghoul);
    EXPECT_EQ(static_cast<const std::vector<Wave>&>(waves).size(), 2u);
}

// Editing the rank table in the editor rewrites neither its local JSON nor its remote value,
// where any other remote asset does both.
TEST_F(ReferenceDataTest, EditorValidationLeavesTheRankTableAlone) {
    // The local text is not JSON, so any rewriting would show. The stored remote text has no ranks
    // while the remote value has two, so parsing it again would bring the size from 2 to 0.
    Write("References/Ranks.json", R"({"data": {"ranks": [{"rank": 1, "modifier": 1}]},
        "json": "as authored", "remoteKey": "Ranks", "remoteJson": "{\"ranks\": []}",
        "remoteData": {"ranks": [{"rank": 1, "modifier": 2}, {"rank": 2, "modifier": 3}]}})");
    auto& ranks = engine::Resources::Load<RankModifiersReference>("References/Ranks");
    // Compares the table through its JSON text, which covers every field that is written out.
    const std::string before = platform::json::Write(ranks.Value());
    ranks.OnValidate();
    EXPECT_EQ(ranks.json, "as authored");
    EXPECT_EQ(platform::json::Write(ranks.Value()), before);
    EXPECT_EQ(ranks.Value().ranks.size(), 2u);

    // The counterpart on an ordinary asset: validation fills its empty local JSON and turns the
    // stored text into a value with health 5, so the checks above cannot pass just because
    // OnValidate does nothing.
    TuningReference& other = Asset();
    other.remoteJson = R"({"health": 5})";
    other.OnValidate();
    EXPECT_NE(other.json, "");
    EXPECT_EQ(other.Value().health, 5);
}

}  // namespace
}  // namespace dusk
