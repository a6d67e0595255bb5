// The tutorial manager over the game's asset: what it saves and reads back, the operations
// with and without a running tutorial, when a tutorial may play, the tutorial bags, the way
// into the first battle with a kingdom that never finishes building, and a foreign record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialInfoCardAsset.h"
#include "liveops/TutorialManager.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using tutorial::TutorialAsset;
using tutorial::TutorialSave;

// Works on the one shared TutorialManager, replacing its tutorials with the test's own and
// recording its events as strings, so that a test can compare both which events came and in what
// order.
class TutorialManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        // A fatal failure here returns before m is set, and the message names the asset to look
        // at.
        ASSERT_NE(TutorialManager::Instance(), nullptr) << "assets/Managers/TutorialManager.json";
        m = &TutorialManager::Get();
        // The order is put into the text so that a test can tell which tutorial started;
        // UseTutorials numbers them from 0 by position.
        m->TutorialStarted.AddLambda(
            [this](TutorialAsset& t) { events.push_back("started:" + std::to_string(t.order)); });
        m->TutorialStopped.AddLambda([this] { events.push_back("stopped"); });
        m->StepCompleted.AddLambda([this] { events.push_back("completed"); });
        m->StepSkipped.AddLambda([this] { events.push_back("skipped"); });
    }
    // Replaces the asset's tutorials by `count` of the test's own, on and not done.
    void UseTutorials(size_t count) {
        own.clear();
        m->Tutorials.clear();
        for (size_t i = 0; i < count; ++i) {
            // The test keeps ownership in own and the manager gets only a reference, so the
            // manager's list is usable only as long as own is left alone. Both are therefore
            // always rebuilt together.
            own.push_back(std::make_unique<TutorialAsset>());
            own.back()->order = static_cast<int32_t>(i);
            own.back()->enabled = true;
            m->Tutorials.emplace_back(own.back().get());
        }
    }
    // Looks at the queue of pending writes, not at the disk, so it answers whether an operation
    // has asked for a save.
    static bool Saved() { return DataManager::Queue().contains(TutorialManager::StaticKey); }
    // Needs a record queued under the manager's key. If that record isn't a TutorialSave the
    // result is {-1}, which can't equal a list of real positions, so the comparison fails visibly
    // instead of passing as an empty list.
    static std::vector<int32_t> QueuedCompleted() {
        const auto it = DataManager::Queue().find(TutorialManager::StaticKey);
        auto record = it->second.Share<TutorialSave>();
        return record ? record->completed : std::vector<int32_t>{-1};
    }

    TutorialManager* m = nullptr;
    std::vector<std::unique_ptr<TutorialAsset>> own;
    std::vector<std::string> events;
};

// The record stores positions in the list, not names. Tutorials 0 and 3 of four are done, so {0,
// 3} is written; read into a list of two, 0 marks the first and 3 lies past the end and is
// dropped. Reordering the tutorials in the asset would thus shift what an existing record means.
TEST_F(TutorialManagerTest, SavesThePositionsOfTheDoneAndReadsThemIntoAShorterList) {
    UseTutorials(4);
    own[0]->completed = own[3]->completed = true;
    EXPECT_EQ(m->SaveData().completed, (std::vector<int32_t>{0, 3}));
    WriteRecord(TutorialManager::StaticKey, m->SaveData());
    // The stream names the record's class and field as the game has always stored them.
    const std::vector<uint8_t> bytes = ReadFile(TutorialManager::StaticKey);
    const std::string text(bytes.begin(), bytes.end());
    // Existing saves carry these names, so renaming the class or the field in the stream would
    // stop them from being read.
    EXPECT_NE(text.find("_Quillmoss.Tutorial.TutorialSave"), std::string::npos);
    EXPECT_NE(text.find("completed"), std::string::npos);

    UseTutorials(2);
    own[1]->completed = true;  // read from the record: not done
    Store().Load();
    EXPECT_TRUE(own[0]->completed);
    EXPECT_FALSE(own[1]->completed);
    // Position 3 isn't carried along: saving after the load into the shorter list gives {0} only.
    EXPECT_EQ(m->SaveData().completed, (std::vector<int32_t>{0}));
}

// A load with nothing stored is a reset, not a no-op: flags left over from before are cleared.
// Compare the record of another class further down, which leaves the flags alone.
TEST_F(TutorialManagerTest, WithoutARecordNoTutorialIsDone) {
    UseTutorials(3);
    for (auto& t : own) t->completed = true;
    Store().Load();
    for (auto& t : own) EXPECT_FALSE(t->completed);
}

// One row of the table: an operation, whether a tutorial is running when it is called, and every
// effect to check afterwards.
struct OperationCase {
    const char* name;
    std::function<void()> call;
    bool running;                       // a tutorial is current before the call
    std::vector<std::string> expected;  // events raised
    bool saves;
    bool completes;  // the running tutorial ends up done
    bool staysCurrent;
};
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class TutorialOperation : public TutorialManagerTest,
                          public ::testing::WithParamInterface<OperationCase> {};

// Runs each operation on the second of two tutorials. Using position 1 rather than 0 makes a
// mix-up with the first tutorial, or with a zero default, show in the saved list.
TEST_P(TutorialOperation, RaisesSavesAndCompletesAsItShould) {
    const OperationCase& c = GetParam();
    UseTutorials(2);
    if (c.running) TutorialManager::StartTutorial(*own[1]);
    // Starting the tutorial raises an event of its own and may queue a save, so both records are
    // emptied to leave only what the tested call does.
    events.clear();
    DataManager::DiscardQueue();
    c.call();
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(Saved(), c.saves);
    const std::vector<int32_t> done =
        c.completes ? std::vector<int32_t>{1} : std::vector<int32_t>{};
    // The queued record can be read only if there is one, so the cases that expect no save skip
    // this check.
    if (c.saves) {
        EXPECT_EQ(QueuedCompleted(), done);
    }
    EXPECT_EQ(own[1]->completed, c.completes);
    EXPECT_EQ(TutorialManager::TutorialInProgress(), c.staysCurrent);
}

// The idle rows differ by operation. Stopping with nothing running still raises "stopped" and
// saves, and continuing still raises "completed", while the two skips do nothing. Skipping a whole
// tutorial raises "stopped" and marks it done; "skipped" belongs to a single step. Step operations
// neither save nor end the current tutorial.
INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutACurrentTutorial, TutorialOperation,
    ::testing::Values(
        OperationCase{
            "StopRunning", TutorialManager::StopTutorial, true, {"stopped"}, true, false, false},
        OperationCase{
            "StopIdle", TutorialManager::StopTutorial, false, {"stopped"}, true, false, false},
        OperationCase{"SkipRunning", TutorialManager::Skip, true, {"stopped"}, true, true, false},
        OperationCase{"SkipIdle", TutorialManager::Skip, false, {}, false, false, false},
        OperationCase{
            "SkipStepRunning", TutorialManager::SkipStep, true, {"skipped"}, false, false, true},
        OperationCase{"SkipStepIdle", TutorialManager::SkipStep, false, {}, false, false, false},
        OperationCase{
            "ContinueRunning", TutorialManager::Continue, true, {"completed"}, false, false, true},
        OperationCase{
            "ContinueIdle", TutorialManager::Continue, false, {"completed"}, false, false, false}),
    [](const auto& i) { return std::string(i.param.name); });

// The second start raises no event and doesn't replace the current tutorial. Only after a stop can
// another begin, so a caller who wants to switch has to stop first.
TEST_F(TutorialManagerTest, AStartWhileOneRunsIsIgnoredSilently) {
    UseTutorials(2);
    TutorialManager::StartTutorial(*own[0]);
    TutorialManager::StartTutorial(*own[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"started:0"}));
    EXPECT_EQ(m->current.get(), own[0].get());
    TutorialManager::StopTutorial();
    TutorialManager::StartTutorial(*own[1]);
    EXPECT_EQ(m->current.get(), own[1].get());
}

struct Flags {
    bool enabled, completed;
};
// The tutorial's own flags, those of the tutorials it depends on, and whether it may then play.
struct CanPlayCase {
    const char* name;
    Flags tutorial;
    std::vector<Flags> dependencies;
    bool expected;
};
void PrintTo(const CanPlayCase& c, std::ostream* os) { *os << c.name; }

// Needs neither the manager nor the save store: CanPlay is tested on assets built in the test
// alone.
class TutorialCanPlay : public ::testing::TestWithParam<CanPlayCase> {};

TEST_P(TutorialCanPlay, NeedsItOnNotDoneAndItsDependenciesOffOrDone) {
    const CanPlayCase& c = GetParam();
    // Owns the dependencies, while the tutorial only refers to them. Being declared first, it is
    // destroyed last, so the references stay valid for the tutorial's whole life.
    std::vector<std::unique_ptr<TutorialAsset>> dependencies;
    TutorialAsset t;
    t.enabled = c.tutorial.enabled;
    t.completed = c.tutorial.completed;
    for (const Flags& f : c.dependencies) {
        dependencies.push_back(std::make_unique<TutorialAsset>());
        dependencies.back()->enabled = f.enabled;
        dependencies.back()->completed = f.completed;
        t.DependentOn.emplace_back(dependencies.back().get());
    }
    EXPECT_EQ(t.CanPlay(), c.expected);
}

// A dependency blocks only while it is on and not done. {false, false} is off and lets the
// tutorial play, {true, true} is done and does too, {true, false} blocks, and one such entry among
// several is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialCanPlay,
    ::testing::Values(CanPlayCase{"OnWithoutDependencies", {true, false}, {}, true},
                      CanPlayCase{"Disabled", {false, false}, {}, false},
                      CanPlayCase{"Completed", {true, true}, {}, false},
                      CanPlayCase{"DependencyDone", {true, false}, {{true, true}}, true},
                      CanPlayCase{"DependencyOff", {true, false}, {{false, false}}, true},
                      CanPlayCase{"DependencyPending", {true, false}, {{true, false}}, false},
                      CanPlayCase{
                          "OneOfTwoPending", {true, false}, {{true, true}, {true, false}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

// What the bag holds before the call and whether it must come back untouched.
struct BagCase {
    const char* name;
    bool holding;  // the bag holds the tested item (rank 2, level 3)
    bool others;   // the bag holds two other cards
    bool kept;     // returned unchanged
};
void PrintTo(const BagCase& c, std::ostream* os) { *os << c.name; }

class TutorialBags : public TutorialManagerTest, public ::testing::WithParamInterface<BagCase> {
  protected:
    // (index, rank, level, amount) of every item.
    static std::vector<std::vector<int>> Contents(const BagObject& bag) {
        std::vector<std::vector<int>> out;
        for (const auto& slot : bag.SlotList())
            out.push_back({slot->Item->Index, slot->Item->Rank, slot->Item->Level, slot->Amount});
        return out;
    }
    // Adds one card of rank 2 and level 3. Those values differ from the rank 1 and level 1 of a
    // refilled card, so Contents can tell a kept card from a new one.
    static void Add(BagObject& bag, const std::string& database, int index) {
        const ItemObject* definition =
            engine::Resources::Load<ItemDatabaseObject>(database).GetItem(index);
        ASSERT_NE(definition, nullptr);
        // The tests use one number both to look a card up and to recognise it in a bag; this makes
        // sure that the two agree.
        ASSERT_EQ(definition->Index, index);
        bag.AddItem(definition->CreateItem(2, 3), 1, true);
    }
};

// Runs the same checks on both bags, each with its own ensure method, database and index. The
// item's presence decides: a bag that has it is returned as it is, with its rank, level and
// neighbours, and one that lacks it is emptied and given a single fresh card.
TEST_P(TutorialBags, TheTutorialBagHoldsTheZombieAndTheNecromancerBagTheNecromancer) {
    const BagCase& c = GetParam();
    struct Side {
        const char* name;
        BagObject* bag;
        // A pointer to a member function, so that one loop can call either method on the manager.
        BagObject& (TutorialManager::*ensure)();
        const char* database;
        int index;
    };
    for (const Side& side :
         {Side{"tutorial", m->tutorialBag.get(), &TutorialManager::EnsureTutorialBag,
               "Inventory/Databases/Cards", 1},
          Side{"necromancer", m->necroBag.get(), &TutorialManager::EnsureNecroBag,
               "Inventory/Databases/Necromancer", 0}}) {
        SCOPED_TRACE(side.name);
        ASSERT_NE(side.bag, nullptr);
        // The bags belong to the manager and may hold something already, so each is emptied and
        // given room for the three cards that a case can add.
        side.bag->Clear();
        side.bag->SetSize(10);
        if (c.others) {
            // Cards 2 and 3: neither the zombie's index nor the necromancer's.
            Add(*side.bag, "Inventory/Databases/Cards", 2);
            Add(*side.bag, "Inventory/Databases/Cards", 3);
        }
        if (c.holding) Add(*side.bag, side.database, side.index);
        const auto was = Contents(*side.bag);
        BagObject& got = (m->*side.ensure)();
        EXPECT_EQ(&got, side.bag);
        // For the tutorial bag in "OnlyOtherItems", {2, 2, 3, 1} and {3, 2, 3, 1} go in and only
        // {1, 1, 1, 1} comes out: the other cards are removed, not kept beside the new one.
        const auto expected = c.kept ? was : std::vector<std::vector<int>>{{side.index, 1, 1, 1}};
        EXPECT_EQ(Contents(got), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Refills, TutorialBags,
                         ::testing::Values(BagCase{"HoldingTheItemAmongOthers", true, true, true},
                                           BagCase{"OnlyOtherItems", false, true, false},
                                           BagCase{"Empty", false, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Puts a record of an unrelated class under the manager's key. The load has to log it once and
// carry on: no exception may escape, the flags stay as they were, and nothing is queued that could
// overwrite the stored bytes.
TEST_F(TutorialManagerTest, ARecordOfAnotherClassIsLoggedReadAsNothingAndStopsNoOtherLoad) {
    UseTutorials(2);
    own[0]->completed = true;
    WriteRecord(TutorialManager::StaticKey, Note(7));
    // Taken before the load so that the last check can compare the file byte for byte.
    const std::vector<uint8_t> onDisk = ReadFile(TutorialManager::StaticKey);
    bool later = false;
    DataManager::OnLoad.AddLambda([&later] { later = true; });
    EXPECT_NO_THROW(Store().Load());
    EXPECT_TRUE(later) << "a handler after the manager's still runs";
    EXPECT_EQ(CountLines("does not hold a TutorialSave"), 1);
    EXPECT_TRUE(own[0]->completed) << "nothing read from the record";
    EXPECT_FALSE(Saved());
    EXPECT_EQ(ReadFile(TutorialManager::StaticKey), onDisk);
}

// Results are compared by address: the lookups must hand out the manager's own template and the
// card's own content, not copies. A card of the base class and a null card both give null, so
// callers have to be ready for that.
TEST_F(TutorialManagerTest, InfoCardTemplatesAndContentsGoByTheCardsKind) {
    tutorial::TutorialInfoCardAssetSimpleText simple;
    simple.content.messageLocalizationKey = "simple";
    tutorial::TutorialInfoCardAssetTextAndImages images;
    images.content.messageLocalizationKey = "images";
    tutorial::TutorialInfoCardAsset plain;
    ASSERT_FALSE(m->InfoCardContentPrefabSimpleText.empty());
    ASSERT_NE(m->InfoCardContentPrefabSimpleText, m->InfoCardContentPrefabTextAndImages);
    EXPECT_EQ(m->InfoCardContentPrefabFromAssetType(&simple), &m->InfoCardContentPrefabSimpleText);
    EXPECT_EQ(m->InfoCardContentPrefabFromAssetType(&images),
              &m->InfoCardContentPrefabTextAndImages);
    EXPECT_EQ(m->InfoCardContentPrefabFromAssetType(&plain), nullptr);
    EXPECT_EQ(m->InfoCardContentPrefabFromAssetType(nullptr), nullptr);
    EXPECT_EQ(TutorialManager::InfoCardContentFromAssetType(&simple), &simple.content);
    EXPECT_EQ(TutorialManager::InfoCardContentFromAssetType(&images), &images.content);
    EXPECT_EQ(TutorialManager::InfoCardContentFromAssetType(&plain), nullptr);
    EXPECT_EQ(TutorialManager::InfoCardContentFromAssetType(nullptr), nullptr);
}

// A campaign whose populations the test finishes, a battle context, and the routine run on an
// object of the test's scene.
class EnterBattleTest : public TutorialManagerTest {
  protected:
    void SetUp() override {
        TutorialManagerTest::SetUp();
        // The pool is installed before the load, so the stage work that the load starts goes to it
        // and finishes only when the test says so.
        StageTaskPool::Set(&pool);
        ASSERT_NE(CampaignManager::Instance(), nullptr);
        ASSERT_NE(battle::BattleManager::Instance(), nullptr);
        Store().Load();
        pool.FinishAll();  // the stages exist; later populations are held
        runner = &LoadEmptyScene().CreateObject("Runner").AddComponent<Runner>();
    }
    void TearDown() override {
        // The pool is a member of this fixture, so the global pointer to it is cleared before the
        // fixture goes away.
        StageTaskPool::Set(nullptr);
        TutorialManagerTest::TearDown();
    }
    // An empty behaviour, there only because a routine has to be started on a component.
    class Runner : public engine::Behaviour {};

    HeldStagePool pool;
    Runner* runner = nullptr;
};

// The population is held for good, so the routine can only get on by giving up its waits. Two
// waits of ten seconds make 20 s, and the battle is prepared all the same, on the first kingdom at
// normal difficulty.
TEST_F(EnterBattleTest, AKingdomThatNeverStopsPopulatingIsWaitedForTwiceTenSeconds) {
    CampaignManager::Get().Populate();  // never finishes
    ASSERT_TRUE(CampaignManager::Kingdom().Populating());
    const double start = engine::Time::time();
    engine::RoutineHandle routine = runner->StartRoutine(TutorialManager::EnterBattle());
    int frames = 0;
    // The limit of 1800 frames is 30 s at 60 frames per second, well beyond the expected 20 s, so
    // a routine that never ends fails the test instead of hanging it.
    while (routine.IsRunning() && frames < 60 * 30) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_FALSE(routine.IsRunning());
    const double waited = engine::Time::time() - start;
    EXPECT_GT(waited, 20.0);
    // The 0.2 s on top leaves room for the few frames that the routine spends outside its waits,
    // but not for a third wait.
    EXPECT_LT(waited, 20.2);
    EXPECT_EQ(CampaignManager::Get().CurrentKingdom(), 0);
    EXPECT_EQ(CampaignManager::Get().CurrentDifficulty(), StageDifficulty::Normal);

    battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
    EXPECT_EQ(context->StageIndex(), 0);
    // The battle gets exactly one minion, the rank 1, level 1 zombie that a refilled tutorial bag
    // holds.
    ASSERT_EQ(context->Minions().size(), 1u);
    EXPECT_EQ(context->Minions()[0].type, GeneratorType::Zombie);
    EXPECT_EQ(context->Minions()[0].rank, 1);
    EXPECT_EQ(context->Minions()[0].level, 1);
    ASSERT_TRUE(context->Necromancer().has_value());
    EXPECT_EQ(context->Necromancer()->type, GeneratorType::BattleNecromancer);
    // Entering the battle must also have filled the necromancer's bag, whose card has index 0.
    EXPECT_TRUE(m->necroBag->Exists(0));
}

// The counterpart to the test above: when the population finishes promptly, the routine must
// notice and move on instead of sitting out its ten seconds.
TEST_F(EnterBattleTest, ABuiltKingdomIsEnteredWithoutWaiting) {
    const double start = engine::Time::time();
    engine::RoutineHandle routine = runner->StartRoutine(TutorialManager::EnterBattle());
    // The selection repopulates; that population finishes on the next frame.
    RunFrames(1);
    // Releases the work that the routine's own kingdom selection put into the pool during the
    // first frame. Called any earlier, it would find that work not yet queued and the routine
    // would go on waiting.
    pool.FinishAll();
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    // Four frames at 60 per second take about 0.07 s, so 0.2 s is generous for them and still far
    // below a single timed-out wait.
    EXPECT_LT(engine::Time::time() - start, 0.2);
    EXPECT_EQ(battle::BattleManager::Context()->Minions().size(), 1u);
}

}  // namespace
}  // namespace dusk::test
