// The campaign manager over the game's campaign asset: the setters and what they rebuild and
// save, completion and claims in the saved record, loading with fitting, remote refreshes,
// refused remote values, and the remote keys.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/config/RemoteConfigurationManager.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

// Runs the manager on a pool whose tasks wait until a test finishes them, which lets a test look
// at the state before, between and after populations. Each test starts from an empty record, a
// finished population and an empty save queue.
class CampaignManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        // Has to come before the Load below, so that the population it starts lands in the held
        // pool and not on worker threads.
        StageTaskPool::Set(&pool);
        ASSERT_NE(CampaignManager::Instance(), nullptr) << "assets/Managers/CampaignManager.json";
        m = CampaignManager::Instance();
        Store().Load();  // a fresh data folder: no campaign record
        pool.FinishAll();
        // Drops what the start itself queued, so that Queued() later reports saves made by the
        // test alone.
        DataManager::DiscardQueue();
    }
    void TearDown() override {
        // The pool is a member of the fixture and dies with it, so the static pointer is cleared
        // before the base tears down. Null also brings back the worker threads, as one test below
        // uses.
        StageTaskPool::Set(nullptr);
        SaveStoreTest::TearDown();
    }
    // Tells whether a campaign save is waiting in the queue; it says nothing about what has been
    // written.
    static bool Queued() { return DataManager::Queue().contains(CampaignManager::StaticKey); }
    // Loads `record` as the stored campaign and lets its population finish.
    void LoadRecord(const NewCampaignSaveFile& record) {
        WriteRecord(CampaignManager::StaticKey, record);
        Store().Load();
        pool.FinishAll();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    HeldStagePool pool;
    CampaignManager* m = nullptr;
};

TEST_F(CampaignManagerTest, AFirstStartIsTheFirstKingdomOnNormal) {
    EXPECT_EQ(m->CurrentKingdom(), 0);
    EXPECT_EQ(m->CurrentDifficulty(), D::Normal);
    EXPECT_EQ(CampaignManager::StagesCleared(), 0);
    // The second kingdom also starts with its first stage unlocked, although the kingdom itself
    // opens later: the two locks are separate.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(CampaignManager::GetKingdom(k).Progress(D::Normal).progress[0].state,
                  StageState::Unlocked);
    EXPECT_EQ(CampaignManager::Kingdom().stages.size(), 45u);
    EXPECT_TRUE(Logged("kingdom 0 populated (45 stages)"));
}

TEST_F(CampaignManagerTest, SettingTheSameKingdomDoesNothing) {
    m->CurrentKingdom(0);
    // The single run is the one started by the load in SetUp; a second would mean the setter had
    // rebuilt the stages for nothing.
    EXPECT_TRUE(pool.runs.size() == 1 && !Queued());
}

TEST_F(CampaignManagerTest, SwitchingKingdomTakesItsReachedDifficulty) {
    m->SetProgress(1, D::Hard, 5);  // 50 cleared there
    // Clears the queue, and the run count is taken next, so that the checks below see the effect
    // of the switch and not that of SetProgress.
    DataManager::DiscardQueue();
    const size_t runs = pool.runs.size();
    m->CurrentKingdom(1);
    EXPECT_EQ(m->CurrentDifficulty(), D::Hard);
    EXPECT_GT(pool.runs.size(), runs);
    EXPECT_TRUE(Queued());
}

// Setting the difficulty already in force starts no run and queues no save, while a different one
// starts exactly one run and queues a save.
TEST_F(CampaignManagerTest, TheSameDifficultyIsOnlyStored) {
    const size_t runs = pool.runs.size();
    m->CurrentDifficulty(D::Normal);
    EXPECT_EQ(pool.runs.size(), runs);
    EXPECT_FALSE(Queued());
    m->CurrentDifficulty(D::Hard);
    EXPECT_EQ(pool.runs.size(), runs + 1);
    EXPECT_TRUE(Queued());
}

// The selection does not ask whether its target is open. On a fresh record Hell in the second
// kingdom is locked, yet it becomes current and is saved, so a caller that cares has to check
// first.
TEST_F(CampaignManagerTest, SelectKingdomAndDifficultyTakesEffectUnlockedOrNot) {
    m->SelectKingdomAndDifficulty(1, D::Hell);
    EXPECT_EQ(m->CurrentKingdom(), 1);
    EXPECT_EQ(m->CurrentDifficulty(), D::Hell);
    EXPECT_FALSE(CampaignManager::DifficultyUnlocked(D::Hell));
    EXPECT_TRUE(Queued());
}

TEST_F(CampaignManagerTest, ADifficultyChangeMidPopulationEndsWithTheNewEnemies) {
    m->CurrentDifficulty(D::Impossible);
    m->CurrentDifficulty(D::Normal);
    // Two runs are pending now, the one for Impossible and after it the one for Normal.
    const size_t last = pool.runs.size() - 1;
    // Finishes the newer run first, so the older one comes in late. Its stages must not replace
    // those of the newer, which the health of an enemy shows: it has to be the Normal value.
    pool.Finish(last);
    pool.FinishAll();
    const auto& enemy = *CampaignManager::Stage(0).waves[0].enemies[0].enemy;
    const auto* normal =
        CampaignManager::GetKingdom(0).Enemies(D::Normal)->UnitConfig(enemy.Type());
    ASSERT_NE(normal, nullptr);
    EXPECT_DOUBLE_EQ(enemy.BaseHealth(), normal->BaseHealth);
}

TEST_F(CampaignManagerTest, OnTheWorkerPoolTheMainThreadMayChangeTheInputsMeanwhile) {
    // Leaves the held pool for real worker threads, as only those can overlap with the edits
    // below.
    StageTaskPool::Set(nullptr);
    // The kingdom holds its references as const. The cast lets the test edit the shared asset
    // itself, which is why the value is put back at the end.
    auto* hard = const_cast<EnemyConfigsReference*>(
        CampaignManager::GetKingdom(0).difficulties[1].enemyConfigsReference);
    // Read before the population starts: this is the value the tasks must work with. The loop
    // below writes health + 1 up to health + 50, so an enemy built from a later read would differ.
    const double health = hard->Configs().at(0).BaseHealth;
    m->CurrentDifficulty(D::Hard);
    // Edits of the references while the stage tasks run are not theirs to see.
    for (int i = 0; i < 50; ++i) hard->remoteData.values[0].BaseHealth = health + i + 1;
    // The stage tasks run on real threads: wait on the clock, not a frame count, so a loaded
    // machine does not fail it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Ends when the population is done or the 30 seconds are over; the assertion after the loop
    // tells the two apart. Frames keep running meanwhile, and the short sleep leaves time to the
    // workers.
    while (CampaignManager::Kingdom().Populating() && std::chrono::steady_clock::now() < until) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(CampaignManager::Kingdom().Populating());
    ASSERT_EQ(CampaignManager::Kingdom().stages.size(), 45u);
    const Enemy& first = *CampaignManager::Stage(0).waves[0].enemies[0].enemy;
    EXPECT_DOUBLE_EQ(first.BaseHealth(), health);
    // Undoes the edits, since the asset is shared and would carry the changed health into whatever
    // reads it next.
    hard->remoteData.values[0].BaseHealth = health;
}

// Tests both sides of the limit. 44 cleared on Normal is one short; progress at stage 0 of Hard
// implies a full Normal, which makes 45 + 0 = 45 and opens the second kingdom.
TEST_F(CampaignManagerTest, K2OpensWithFortyFiveClearedInTheFirst) {
    m->SetProgress(0, D::Normal, 44);
    EXPECT_FALSE(CampaignManager::K2Unlocked());
    m->SetProgress(0, D::Hard, 0);
    EXPECT_TRUE(CampaignManager::K2Unlocked());
}

TEST_F(CampaignManagerTest, StageRewardTablesByKingdom) {
    EXPECT_EQ(&m->KingdomStageRewards(0), &m->remoteK1StageRewards->KingdomStageRewards());
    // Any index other than 0 tried here gives the second table, even 2 and 7, which name no
    // kingdom. GetKingdom throws for such an index instead.
    for (int k : {1, 2, 7})
        EXPECT_EQ(&m->KingdomStageRewards(k), &m->remoteK2StageRewards->KingdomStageRewards());
    EXPECT_FALSE(m->StageRewards(0, D::Normal, 0).empty()) << "one rule per difficulty";
    EXPECT_FALSE(m->StageRewards(1, D::Impossible, 4).empty());
}

TEST_F(CampaignManagerTest, CompleteStageFourOnHardShowsInTheRecord) {
    // Puts Hard at stage 4: stages 0 to 3 are completed, 4 is open, and Hard becomes current, so
    // CompleteStage below acts on it.
    m->SetProgress(0, D::Hard, 4);
    CampaignManager::CompleteStage(4);
    const NewCampaignSaveFile data = m->Data();
    EXPECT_EQ(data.currentDifficulty, 1);
    // Two kingdoms of five difficulties give ten entries, kingdom by kingdom. Entry 1 is therefore
    // the first kingdom on Hard, and completing stage 4 must also unlock stage 5 there.
    ASSERT_EQ(data.progress.size(), 10u);
    const KingdomDifficultyProgress& hard = data.progress[1];
    EXPECT_EQ(hard.kingdomID, 0);
    EXPECT_EQ(hard.difficulty, D::Hard);
    EXPECT_EQ(hard.progress[4].state, StageState::Completed);
    EXPECT_EQ(hard.progress[5].state, StageState::Unlocked);
    EXPECT_TRUE(Queued());
}

TEST_F(CampaignManagerTest, SetProgressRewritesEveryDifficulty) {
    // Fills the cached total first. Without this call the last check would compute the total
    // afresh and could not notice a stale one.
    CampaignManager::GetKingdom(0).ClearedStages();  // cached before
    m->SetProgress(0, D::Nightmare, 3);
    Kingdom& k = CampaignManager::GetKingdom(0);
    // Difficulties below the given one are filled, those above are locked down to their first
    // stage, and the given one has three stages completed with the fourth open. The total is 45 +
    // 45 + 3 = 93.
    EXPECT_EQ(k.ClearedDifficultyStages(D::Normal), 45);
    EXPECT_EQ(k.ClearedDifficultyStages(D::Hard), 45);
    EXPECT_EQ(k.Progress(D::Nightmare).progress[2].state, StageState::Completed);
    EXPECT_EQ(k.Progress(D::Nightmare).progress[3].state, StageState::Unlocked);
    EXPECT_EQ(k.Progress(D::Nightmare).progress[4].state, StageState::Locked);
    EXPECT_EQ(k.ClearedDifficultyStages(D::Hell) + k.ClearedDifficultyStages(D::Impossible), 0);
    EXPECT_EQ(k.Progress(D::Hell).progress[0].state, StageState::Locked);
    EXPECT_EQ(m->CurrentDifficulty(), D::Nightmare);
    EXPECT_EQ(k.ClearedStages(), 93) << "the cached total is dropped";
}

TEST_F(CampaignManagerTest, ClaimChestRecordsAndSaves) {
    CampaignManager::CompleteStage(0);
    // Completing the stage comes first so that its chest is open, and its save is dropped so that
    // the one checked below comes from the claim.
    DataManager::DiscardQueue();
    CampaignManager::ClaimChest(0, 0);
    EXPECT_TRUE(CampaignManager::Progress().progress[0].rewardsClaimed[0]);
    EXPECT_EQ(CampaignManager::UnlockedChestCount(), 0);
    EXPECT_TRUE(Queued());
    // A chest or stage index outside the lists throws instead of being ignored, so a caller has to
    // pass indices of the current kingdom's stages.
    EXPECT_THROW(CampaignManager::ClaimChest(0, 9), std::out_of_range);
    EXPECT_THROW(CampaignManager::ClaimChest(99, 0), std::out_of_range);
}

// Tries the first index past either end of the two kingdoms; both throw, and neither is clamped to
// the nearest.
TEST_F(CampaignManagerTest, UnknownKingdomIndices) {
    EXPECT_THROW(CampaignManager::GetKingdom(2), std::out_of_range);
    EXPECT_THROW(CampaignManager::GetKingdom(-1), std::out_of_range);
}

// The first pair of values goes into the record as raw integers, so it can be out of range; the
// second pair is what the manager must settle on.
struct LoadCase {
    const char* name;
    int32_t kingdom, difficulty;
    int32_t wantKingdom;
    D wantDifficulty;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class CampaignLoad : public CampaignManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CampaignLoad, FitsTheCurrentKingdomAndDifficulty) {
    const LoadCase& c = GetParam();
    // Starts from the manager's own data, which lists the kingdoms and difficulties in full, so
    // the fields changed below are the only unusual part of the record.
    NewCampaignSaveFile record = m->Data();
    record.currentKingdom = c.kingdom;
    record.currentDifficulty = c.difficulty;
    // The second kingdom has cleared its Normal: its own current difficulty is Hard.
    for (auto& p : record.progress)
        if (p.kingdomID == 1 && p.difficulty == D::Normal)
            for (auto& s : p.progress) s.state = StageState::Completed;
    LoadRecord(record);
    EXPECT_EQ(m->CurrentKingdom(), c.wantKingdom);
    EXPECT_EQ(m->CurrentDifficulty(), c.wantDifficulty);
}

// A valid difficulty is kept even where it is not yet reached: Hell for the second kingdom, and
// Nightmare when kingdom 5 falls back to 0. A difficulty of 9 or -1 is replaced by the one the
// kingdom has reached, Hard.
INSTANTIATE_TEST_SUITE_P(Records, CampaignLoad,
                         ::testing::Values(LoadCase{"AsSaved", 1, 3, 1, D::Hell},
                                           LoadCase{"KingdomOutside", 5, 2, 0, D::Nightmare},
                                           LoadCase{"DifficultyOutside", 1, 9, 1, D::Hard},
                                           LoadCase{"NegativeDifficulty", 1, -1, 1, D::Hard}),
                         [](const auto& param) { return std::string(param.param.name); });

// Loads a record that disagrees with the definitions in several ways at once: a kingdom that does
// not exist, a flag list too long for its stage, one too short, and fewer stages than the kingdom
// has.
TEST_F(CampaignManagerTest, LoadingFitsListsAndFlagsAndDropsUnknownKingdoms) {
    NewCampaignSaveFile record;
    KingdomDifficultyProgress unknown;
    unknown.kingdomID = 9;
    unknown.progress = {{StageState::Completed, {true}}};
    KingdomDifficultyProgress normal;
    // Kingdom and difficulty stay at their defaults, which stand for the first kingdom on Normal.
    // The first stage has one chest, so its three flags are cut to one.
    normal.progress = {{StageState::Completed, {true, true, true}}, {StageState::Completed, {}}};
    record.progress = {unknown, normal};
    LoadRecord(record);
    const auto& p = CampaignManager::GetKingdom(0).Progress(D::Normal).progress;
    EXPECT_EQ(p[0].rewardsClaimed, (std::vector<bool>{true}));
    EXPECT_EQ(p[1].rewardsClaimed, std::vector<bool>(p[1].rewardsClaimed.size(), false));
    // Stages added to fill up the list are locked, even right after a completed one.
    EXPECT_EQ(p[2].state, StageState::Locked);
    // Counts the two completed stages of the first kingdom; the completed stage of kingdom 9 is
    // dropped and does not add to them.
    EXPECT_EQ(CampaignManager::StagesCleared(), 2);
    EXPECT_TRUE(Logged("matches nothing"));
}

TEST_F(CampaignManagerTest, ARecordOfAnotherTypeIsLoggedAndReadAsNone) {
    // Moves the manager away from its starting state, so that the load has something to reset and
    // the checks below cannot pass by chance.
    m->SetProgress(0, D::Hard, 3);
    DataManager::DiscardQueue();
    WriteRecord(CampaignManager::StaticKey, NoteSave{3, "x", {}});
    Store().Load();
    pool.FinishAll();
    EXPECT_TRUE(Logged("does not hold a NewCampaignSaveFile"));
    EXPECT_EQ(CampaignManager::StagesCleared(), 0);
    EXPECT_EQ(m->CurrentDifficulty(), D::Normal);
}

TEST_F(CampaignManagerTest, AFetchOfChangedStageDefinitionsRebuildsTheStages) {
    auto* half =
        const_cast<StagesReference*>(CampaignManager::Kingdom().definition.stageConfigs[0]);
    // Changes a copy and sends it through ApplyRemote as JSON, the way a fetched value arrives, so
    // parsing and checking are part of the test.
    std::vector<StageDefinition> changed = half->Value();
    changed[0].title = "Fetched Gate";
    ASSERT_TRUE(half->ApplyRemote(platform::json::Write(changed)));
    // Called directly with an empty response, in place of a real fetch. The new title can be read
    // from the stage once the population it starts has finished.
    m->RePopulate(*RemoteConfigurationManager::Instance(), platform::ConfigResponse{});
    pool.FinishAll();
    EXPECT_EQ(CampaignManager::Stage(0).title, "Fetched Gate");
}

// Names the asset to change without pointing at it: the parameters are built before SetUp has
// checked that the manager exists, so Apply looks the object up while the test runs.
enum class Asset { K1Rewards, K2Rewards, FirstStageHalf };

struct RefusedCase {
    const char* name;
    Asset asset;
    const char* json;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedRemote : public CampaignManagerTest,
                      public ::testing::WithParamInterface<RefusedCase> {
  protected:
    // What the refused values would change: rewards of both kingdoms and the stage count.
    std::string Observed() const {
        // Joins the observed values into one text, so a single comparison shows whether a refused
        // value has leaked into either reward table or the stage list.
        return platform::json::Write(m->StageRewards(0, D::Normal, 3)) +
               platform::json::Write(m->StageRewards(1, D::Normal, 4)) +
               std::to_string(CampaignManager::GetKingdom(0).StageCount());
    }
    // Passes on whether the asset accepted the JSON. The casts are needed because the manager and
    // the kingdoms hold these assets as const.
    bool Apply(Asset asset, const char* json) {
        switch (asset) {
            case Asset::K1Rewards:
                return const_cast<K1StageRewardsReference*>(m->remoteK1StageRewards)
                    ->ApplyRemote(json);
            case Asset::K2Rewards:
                return const_cast<K2StageRewardsReference*>(m->remoteK2StageRewards)
                    ->ApplyRemote(json);
            case Asset::FirstStageHalf:
                return const_cast<StagesReference*>(
                           CampaignManager::GetKingdom(0).definition.stageConfigs[0])
                    ->ApplyRemote(json);
        }
        // Reached only for a value outside the enum. True means accepted, so the test then fails
        // instead of passing without having applied anything.
        return true;
    }
};

// A refusal has three parts: the call returns false, the values in use stay as they were, and the
// log says so.
TEST_P(RefusedRemote, KeepsThePreviousValue) {
    const std::string before = Observed();
    EXPECT_FALSE(Apply(GetParam().asset, GetParam().json));
    EXPECT_EQ(Observed(), before);
    EXPECT_TRUE(Logged("refused"));
}

// The overflow cases are valid integers that go too far once growth is added: 2000000000 +
// 2000000000 is above the int limit of 2147483647, and 1 + 2147483647 passes it by one. Checking
// each field alone would let them through.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedRemote,
    ::testing::Values(RefusedCase{"GrowthIndexZero", Asset::K1Rewards,
                                  R"({"difficulties":[{"difficulty":0,"growthIndex":0}]})"},
                      RefusedCase{"SoulRatioZero", Asset::K1Rewards,
                                  R"({"difficulties":[{"difficulty":0,"soulRatio":0}]})"},
                      RefusedCase{"EveryXthStageZero", Asset::K2Rewards,
                                  R"({"difficulties":[{"difficulty":0,"everyXthStage":0}]})"},
                      RefusedCase{"EmptyStageList", Asset::FirstStageHalf, "[]"},
                      // Hostile stages: a start that would never end, or levels and group
                      // sizes past an int.
                      RefusedCase{"BillionWaves", Asset::FirstStageHalf,
                                  R"([{"index":0,"waveCount":1000000000}])"},
                      RefusedCase{"NegativeWaves", Asset::FirstStageHalf,
                                  R"([{"index":0,"waveCount":-5}])"},
                      RefusedCase{"LevelOverflow", Asset::FirstStageHalf,
                                  R"([{"index":0,"waveCount":4,"enemies":[{"baseLevel":)"
                                  R"(2000000000,"levelGrowth":2000000000}]}])"},
                      RefusedCase{"AmountOverflow", Asset::FirstStageHalf,
                                  R"([{"index":0,"waveCount":4,"enemies":[{"baseAmount":)"
                                  R"(1,"amountGrowth":2147483647}]}])"},
                      RefusedCase{"NegativeAmount", Asset::FirstStageHalf,
                                  R"([{"index":0,"waveCount":2,"enemies":[{"baseAmount":-3}]}])"}),
    [](const auto& param) { return std::string(param.param.name); });

struct KeyCase {
    const char* name;
    std::string key, expected;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Needs no engine or manager, since the key builders are static. They are called while the cases
// are put together, so they must work before any fixture is set up.
class CampaignKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CampaignKeys, FollowTheScheme) { EXPECT_EQ(GetParam().key, GetParam().expected); }

// Kingdoms count from 0 in the calls and from 1 in the keys. A half index of 3 still gives the key
// of the second half; it is not refused.
INSTANTIATE_TEST_SUITE_P(
    Builders, CampaignKeys,
    ::testing::Values(KeyCase{"K1FirstHalf", CampaignManager::RemoteKeyStageDefinitions(0, 0),
                              "campaign_k1_stages_1-24"},
                      KeyCase{"K2SecondHalf", CampaignManager::RemoteKeyStageDefinitions(1, 3),
                              "campaign_k2_stages_25-45"},
                      KeyCase{"K1HardEnemies",
                              CampaignManager::RemoteKeyDifficultyEnemies(0, D::Hard),
                              "campaign_k1_enemies_hard"},
                      KeyCase{"K2ImpossibleRewards",
                              CampaignManager::RemoteKeyStageRewards(1, D::Impossible),
                              "campaign_k2_stage_rewards_impossible"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CampaignColours, ChannelsClampAndTruncate) {
    // The halves are cut off, not rounded: 0.5 * 255 = 127.5 gives 7F, where rounding would give
    // 80.
    EXPECT_EQ(CampaignManager::ToRGBHex(1.0f, 0.5f, 0.0f), "#FF7F00");
    // Clamping comes before the conversion, so 2.0 gives FF and -1.0 gives 00. The last channel,
    // 0.999 * 255 = 254.7, is cut to FE.
    EXPECT_EQ(CampaignManager::ToRGBHex(2.0f, -1.0f, 0.999f), "#FF00FE");
}

}  // namespace
}  // namespace dusk::test
