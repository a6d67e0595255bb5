// The update reward: which version is rewarded or told of a newer build, the claim kept in
// "patch.save", and a stored record of another class.
#include <gtest/gtest.h>

#include <string>

#include "core/patch/PatchManager.h"
#include "platform/app/AppInfo.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

class PatchManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        manager = PatchManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->save = {};
    }
    PatchManager* manager = nullptr;
};

TEST_F(PatchManagerTest, VersionsDecideBetweenRewardNewsAndNothing) {
    struct Case {
        const char* name;
        const char* running;
        const char* rewarded;
        bool claim, news;
    };
    const Case cases[] = {
        {"equal: the reward", "1.2", "1.2", true, false},
        {"lower: news of the patch", "1.19", "1.2", false, true},
        {"higher: nothing", "1.3", "1.2", false, false},
        {"equal as numbers only: nothing", "1.2", "1.20", false, false},
        {"an unreadable rewarded version: nothing", "1.2", "soon", false, false},
    };
    for (const Case& c : cases) {
        platform::AppInfo::SetVersion(c.running);
        manager->rewardConfig = {c.rewarded, 50};
        EXPECT_EQ(PatchManager::CanClaimPatchReward(), c.claim) << c.name;
        EXPECT_EQ(PatchManager::HasNewPatch(), c.news) << c.name;
    }
}

TEST_F(PatchManagerTest, AClaimIsKeptAndNotOfferedAgain) {
    platform::AppInfo::SetVersion("1.2");
    manager->rewardConfig = {"1.2", 50};
    EXPECT_EQ(PatchManager::BloodReward(), 50);
    PatchManager::PatchRewardClaimed();
    EXPECT_FALSE(PatchManager::CanClaimPatchReward());
    Pump();
    EXPECT_EQ(FileRecord<PatchSave>(PatchManager::StaticKey), (PatchSave{{"1.2"}}));
    manager->save = {};
    Store().Load();
    EXPECT_EQ(manager->save, (PatchSave{{"1.2"}}));
    EXPECT_FALSE(PatchManager::CanClaimPatchReward());
}

TEST_F(PatchManagerTest, ARecordOfAnotherClassKeepsTheClaims) {
    manager->save = {{"1.1"}};
    WriteRecord(PatchManager::StaticKey, NoteSave{3, "not a patch record", {}});
    int later = 0;
    auto h = DataManager::OnLoad.AddLambda([&] { ++later; });
    EXPECT_NO_THROW(Store().Load());
    DataManager::OnLoad.Remove(h);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(manager->save, (PatchSave{{"1.1"}}));
    EXPECT_EQ(CountLines("patch.save does not hold a PatchSave"), 1);
}

}  // namespace
}  // namespace dusk::test
