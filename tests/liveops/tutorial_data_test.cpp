// The shipped tutorial data: the list's positions are the save's identities, so the known
// tutorials keep their places and each asset's order is its position; dependencies point
// only at tutorials of the list; the bags and items are the ones the refills test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using tutorial::TutorialAsset;

class TutorialDataTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(TutorialManager::Instance(), nullptr) << "assets/Managers/TutorialManager.json";
        m = &TutorialManager::Get();
    }
    TutorialManager* m = nullptr;
};

TEST_F(TutorialDataTest, TheListOnlyGrowsAtItsEndAndEachOrderIsItsPosition) {
    // Saves name tutorials by position: these must stay where they are; new ones go after.
    const std::vector<std::string> known = {
        "Tutorials/StageSummon",      "Tutorials/StageVictory",   "Tutorials/NewStage",
        "Tutorials/Stage02Defeated",  "Tutorials/CollectReward",  "Tutorials/Armory",
        "Tutorials/ShopAndFragments", "Tutorials/Equipment",      "Tutorials/Gacha",
        "Tutorials/Quests",           "Tutorials/Grimoire",       "Tutorials/GrimoireUsage",
        "Tutorials/ReliquaryUpgrade", "Tutorials/ReliquaryUsage", "Tutorials/PiggyBank",
        "Tutorials/KingdomSwitching"};
    ASSERT_GE(m->Tutorials.size(), known.size());
    std::set<const TutorialAsset*> seen;
    for (size_t i = 0; i < m->Tutorials.size(); ++i) {
        const TutorialAsset* t = m->Tutorials[i].get();
        ASSERT_NE(t, nullptr) << i;
        if (i < known.size()) {
            EXPECT_EQ(t->assetName(), known[i]);
        }
        EXPECT_EQ(t->order, static_cast<int32_t>(i)) << t->assetName();
        EXPECT_TRUE(t->enabled) << t->assetName();
        EXPECT_TRUE(seen.insert(t).second) << t->assetName() << " is listed twice";
    }
    for (const std::string& line : LogTexts())
        EXPECT_EQ(line.find("resources:"), std::string::npos) << line;
}

TEST_F(TutorialDataTest, DependenciesAreTutorialsOfTheListAndNoneWaitsForItself) {
    std::set<const TutorialAsset*> listed;
    for (const auto& t : m->Tutorials) listed.insert(t.get());
    for (const auto& t : m->Tutorials)
        for (const auto& d : t->DependentOn) {
            EXPECT_TRUE(listed.contains(d.get())) << t->assetName() << " waits for an unlisted one";
            EXPECT_NE(d.get(), t.get()) << t->assetName();
        }
}

TEST_F(TutorialDataTest, TheBagsTakeOneItemAndTheItemsAreTheIndexesTheRefillsTest) {
    ASSERT_NE(m->tutorialBag.get(), nullptr);
    ASSERT_NE(m->necroBag.get(), nullptr);
    EXPECT_GE(m->tutorialBag->Size(), 1);
    EXPECT_GE(m->necroBag->Size(), 1);
    ASSERT_NE(m->zombie.get(), nullptr);
    ASSERT_NE(m->necromancer.get(), nullptr);
    EXPECT_EQ(m->zombie->Index, 1);
    EXPECT_EQ(m->necromancer->Index, 0);
    ASSERT_NE(m->tutorialBag->Database.get(), nullptr);
    ASSERT_NE(m->necroBag->Database.get(), nullptr);
    EXPECT_EQ(m->tutorialBag->Database->GetItem(1), m->zombie.get());
    EXPECT_EQ(m->necroBag->Database->GetItem(0), m->necromancer.get());
}

}  // namespace
}  // namespace dusk::test
