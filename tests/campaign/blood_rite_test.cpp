// The blood rite over the game's campaign asset: milestones per cleared stage, buying and
// collecting, the first kingdom's offline-earnings unlock, the records ("bloodrite.save",
// "bloodrite_k2.save"), and what a wrong record, an early purchase or a bad value meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "campaign/bloodrite/BloodRiteControllerK2.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "engine/Scenes.h"
#include "platform/Nrbf.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;

class BloodRiteTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        StageTaskPool::Set(&pool);
        LoadEmptyScene();
        config.Bind(R"({"useRemote": false, "data": {"bloodPerStage": 200}})");
    }
    void TearDown() override {
        StageTaskPool::Set(nullptr);
        SaveStoreTest::TearDown();
    }
    // Loads the store (records written before count) and lets the campaign populate.
    void LoadStore() {
        Store().Load();
        pool.FinishAll();
        DataManager::DiscardQueue();
    }
    // A controller of the map scene; `run` lets its first frame pass.
    template <class C>
    C& Controller(int kingdom, bool run = true) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("BloodRite");
        o.SetActive(false);
        C& c = o.AddComponent<C>();
        c.kingdomIndex = kingdom;
        c.config = &config;
        c.view = &o.AddComponent<BloodRiteView>();
        o.SetActive(true);
        if (run) RunFrames(1);
        return c;
    }
    static void Clear(int kingdom, int stages) {
        CampaignManager::Instance()->SetProgress(kingdom, D::Normal, stages);
        pool.FinishAll();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static inline HeldStagePool pool;
    BloodRiteConfigReference config;
};

TEST_F(BloodRiteTest, AKingdomOf45StagesHas225Milestones) {
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    const BloodRiteViewModel& model = c.view->model;
    EXPECT_EQ(model.stages, 225);
    EXPECT_EQ(model.stages * model.bloodPerStage, 45000) << "what the bought track pays";
    EXPECT_FALSE(model.unlocked);
    EXPECT_FALSE(c.CanCollect()) << "no stage cleared yet";
}

TEST_F(BloodRiteTest, BuyingAfterThirtyStagesPaysThirtyMilestones) {
    LoadStore();
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    Clear(0, 30);
    auto& c = Controller<BloodRiteControllerK1>(0);
    EXPECT_TRUE(c.CanCollect()) << "counted before the purchase";
    int unlocks = 0;
    c.OnUnlock.Add(engine::Delegate<>::Of([&] { ++unlocks; }));
    c.Unlock();
    EXPECT_EQ(unlocks, 0) << "a frame later";
    RunFrames(1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(c.view->model.unlocked);
    const double before = IdleManager::PremiumCurrency();
    for (int n = 1; n <= 30; ++n) c.Collect(n);
    RunFrames(120);  // the collect animations
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - before, 30 * 200);
    EXPECT_FALSE(c.CanCollect());
    EXPECT_EQ(c.save->collected.size(), 30u);
    EXPECT_TRUE(c.view->model.Collected(30));
}

struct CollectCase {
    const char* name;
    bool bought;
    int milestone;
};
class BloodRiteCollect : public BloodRiteTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(BloodRiteCollect, WhatCannotBeCollectedPaysNothing) {
    LoadStore();
    Clear(0, 5);
    auto& c = Controller<BloodRiteControllerK1>(0);
    if (GetParam().bought) c.Unlock();
    c.Collect(3);
    const size_t before = c.save->collected.size();
    c.Collect(GetParam().milestone);
    EXPECT_EQ(c.save->collected.size(), before);
    EXPECT_TRUE(Logged("cannot be collected"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BloodRiteCollect,
                         ::testing::Values(CollectCase{"NotBought", false, 1},
                                           CollectCase{"NotReached", true, 6},
                                           CollectCase{"Twice", true, 3},
                                           CollectCase{"Zero", true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BloodRiteTest, TheOfflineEarningsPurchaseUnlocksOnlyTheFirstKingdom) {
    LoadStore();
    SettingsManager::SetExtendOfflineEarnings(true);
    DataManager::DiscardQueue();
    auto& k1 = Controller<BloodRiteControllerK1>(0);
    auto& k2 = Controller<BloodRiteControllerK2>(1);
    EXPECT_TRUE(k1.Unlocked());
    EXPECT_TRUE(DataManager::Queue().contains(BloodRiteControllerK1::StaticKey));
    EXPECT_FALSE(k2.Unlocked());
    EXPECT_FALSE(DataManager::Queue().contains(BloodRiteControllerK2::StaticKey));
}

TEST_F(BloodRiteTest, CompletingAStageRedrawsTheTrack) {
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    int changes = 0;
    c.OnChange.Add(engine::Delegate<>::Of([&] { ++changes; }));
    CampaignManager::CompleteStage(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.view->model.stagesCleared, 1);
}

TEST_F(BloodRiteTest, BothRecordsRoundTripUnderTheirKeys) {
    BloodRiteSave k1{{1, 3, 2}, true}, k2{{}, false};
    EXPECT_EQ(platform::nrbf::Read<BloodRiteSave>(platform::nrbf::Write(k1)), k1);
    WriteRecord(BloodRiteControllerK1::StaticKey, k1);
    WriteRecord(BloodRiteControllerK2::StaticKey, k2);
    LoadStore();
    EXPECT_EQ(*Controller<BloodRiteControllerK1>(0).save, k1);
    EXPECT_EQ(*Controller<BloodRiteControllerK2>(1).save, k2);
}

// No owner is left without a record: a record of another type is set aside and a new one
// used; a purchase before the first frame reads the stored record first.
TEST_F(BloodRiteTest, ARecordOfAnotherTypeGivesANewTrack) {
    WriteRecord(BloodRiteControllerK1::StaticKey, NewCampaignSaveFile{});
    LoadStore();
    auto& c = Controller<BloodRiteControllerK1>(0);
    ASSERT_TRUE(c.Loaded());
    EXPECT_EQ(*c.save, BloodRiteSave{});
    EXPECT_TRUE(Logged("its record is not a BloodRiteSave"));
    c.Unlock();
    c.Collect(1);  // nothing cleared: refused, and no crash
    EXPECT_TRUE(c.Unlocked());
}

TEST_F(BloodRiteTest, APurchaseBeforeTheFirstFrameKeepsWhatWasCollected) {
    WriteRecord(BloodRiteControllerK2::StaticKey, BloodRiteSave{{1, 2}, false});
    LoadStore();
    auto& c = Controller<BloodRiteControllerK2>(1, /*run=*/false);
    c.Unlock();  // a purchase restored at start
    RunFrames(2);
    EXPECT_EQ(*c.save, (BloodRiteSave{{1, 2}, true}));
    EXPECT_TRUE(DataManager::Queue().contains(BloodRiteControllerK2::StaticKey));
}

struct ConfigCase {
    const char* name;
    const char* json;
    bool accepted;
};
class BloodRiteConfigValue : public EngineTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(BloodRiteConfigValue, ANegativeAmountIsRefused) {
    BloodRiteConfigReference ref;
    ref.remoteKey = "bloodrite_k1";
    ref.remoteData.bloodPerStage = 200;
    EXPECT_EQ(ref.ApplyRemote(GetParam().json), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(ref.Value().bloodPerStage, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BloodRiteConfigValue,
    ::testing::Values(ConfigCase{"Positive", R"({"bloodPerStage": 150})", true},
                      ConfigCase{"Zero", R"({"bloodPerStage": 0})", true},
                      ConfigCase{"Negative", R"({"bloodPerStage": -5})", false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
