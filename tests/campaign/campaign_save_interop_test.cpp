// "campaign.save" against the reference formatter: the record the game writes is the one the
// Mono peer expects (tests/platform/interop/Interop.cs, case "campaign"), with its stored class
// names, and the one Mono writes reads back and loads into the campaign.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

// Checks the saved campaign record in both directions against Mono. PeerCampaign builds the single
// expected value: one test writes it to campaign.bin and asks MonoPeer for a verdict, the other
// has MonoPeer write that file, compares what it reads with the same value and then loads the
// bytes through the save store into CampaignManager. A change to the record's fields therefore has
// to be made on the peer's side too.
NewCampaignSaveFile PeerCampaign() {
    KingdomDifficultyProgress hard;
    hard.kingdomID = 1;
    hard.difficulty = StageDifficulty::Hard;
    hard.progress = {{StageState::Completed, {true, false}},
                     {StageState::Completed, {false}},
                     {StageState::Unlocked, {false}}};
    NewCampaignSaveFile record;
    record.currentKingdom = 1;
    record.currentDifficulty = 1;
    record.progress = {hard};
    return record;
}

class CampaignSaveInterop : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        StageTaskPool::Set(&pool);
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    void TearDown() override {
        // The task pool setting is static while the pool belongs to this fixture, so the pointer
        // is cleared before the fixture is destroyed.
        StageTaskPool::Set(nullptr);
        SaveStoreTest::TearDown();
    }
    fs::path Folder(const std::string& name) { return mono.New(name); }
    MonoFolders mono;
    HeldStagePool pool;
};

TEST_F(CampaignSaveInterop, MonoReadsTheRecordTheGameWrites) {
    const fs::path folder = Folder("campaign-from-us");
    const auto bytes = platform::nrbf::Write(PeerCampaign());
    // Reading our own bytes back first tells a fault in our writer or reader from a disagreement
    // with Mono.
    EXPECT_EQ(platform::nrbf::Read<NewCampaignSaveFile>(bytes), PeerCampaign());
    platform::WriteFileAtomically(folder / "campaign.bin", bytes);
    const MonoVerdicts check = MonoPeer::Check(folder);
    EXPECT_EQ(check.Of("campaign"), "OK") << check.run.output;
}

TEST_F(CampaignSaveInterop, TheRecordMonoWritesLoadsIntoTheCampaign) {
    const fs::path folder = Folder("campaign-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto bytes = platform::ReadFileBytes(folder / "campaign.bin");
    EXPECT_EQ(platform::nrbf::Read<NewCampaignSaveFile>(bytes), PeerCampaign());

    ASSERT_NE(CampaignManager::Instance(), nullptr);
    WriteFile(CampaignManager::StaticKey, bytes);
    // The bytes must be under the key before Load, and the pool's tasks are finished before the
    // manager is read.
    Store().Load();
    pool.FinishAll();
    CampaignManager& m = CampaignManager::Get();
    EXPECT_EQ(m.CurrentKingdom(), 1);
    EXPECT_EQ(m.CurrentDifficulty(), StageDifficulty::Hard);
    // Two of the three stages are Completed; the third is merely Unlocked and does not count.
    EXPECT_EQ(CampaignManager::StagesCleared(), 2);
    const auto& first = CampaignManager::Progress().progress[0].rewardsClaimed;
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first[0]);
}

}  // namespace
}  // namespace dusk::test
