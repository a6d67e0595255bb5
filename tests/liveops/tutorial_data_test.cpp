// The shipped tutorial data: the list's positions are the save's identities, so the known
// tutorials keep their places and each asset's order is its position; dependencies point
// only at tutorials of the list; the bags and items are the ones the refills test. And a
// tutorial asset whose dependencies wait for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "tests/core/AssetFolderTest.h"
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

namespace dusk::test {
namespace {

// Tutorial assets of the test's own: a dependency cycle must not load for ever.
class TutorialAssetFolderTest : public AssetFolderTest {
  protected:
    void Write(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir / "T");
        std::ofstream(dir / "T" / (name + ".json")) << json;
    }
};

TEST_F(TutorialAssetFolderTest, ADependencyCycleIsAMalformedAssetNotAnEndlessLoad) {
    Write("A", R"({"enabled": true, "DependentOn": ["T/B"]})");
    Write("B", R"({"enabled": true, "DependentOn": ["T/A"]})");
    Write("Self", R"({"enabled": true, "DependentOn": ["T/Self"]})");
    Write("C", R"({"enabled": true, "AllowSkip": true, "DependentOn": ["T/A"]})");
    const auto& c = engine::Resources::Load<TutorialAsset>("T/C");
    ASSERT_EQ(c.DependentOn.size(), 1u);
    const TutorialAsset* a = c.DependentOn[0].get();
    ASSERT_NE(a, nullptr);
    // B refers back to A while A is bound: B is the malformed one and keeps its defaults.
    EXPECT_TRUE(a->enabled);
    ASSERT_EQ(a->DependentOn.size(), 1u);
    EXPECT_FALSE(a->DependentOn[0]->enabled);
    EXPECT_TRUE(c.AllowSkip);
    EXPECT_FALSE(engine::Resources::Load<TutorialAsset>("T/Self").enabled);
    int malformed = 0;
    for (const std::string& line : LogTexts())
        malformed += line.find("is malformed") != std::string::npos;
    EXPECT_EQ(malformed, 2);
}

}  // namespace
}  // namespace dusk::test
