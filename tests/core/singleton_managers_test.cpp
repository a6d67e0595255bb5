// Configuration-asset managers: found in "Managers" on first use, registered when enabled or
// loaded, null when the asset is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "core/save/ScriptableSingletonManager.h"
#include "tests/core/AssetFolderTest.h"

namespace dusk {
namespace {

class PresentManager : public ScriptableSingletonManager<PresentManager> {
  public:
    int enables = 0;
    void OnEnable() override {
        ScriptableSingletonManager::OnEnable();
        ++enables;
    }
};
class AbsentManager : public ScriptableSingletonManager<AbsentManager> {};

class SingletonManagers : public test::AssetFolderTest {
  protected:
    void SetUp() override {
        AssetFolderTest::SetUp();
        std::ofstream(dir / "Managers" / "PresentManager.json") << "{}";
    }
};

TEST_F(SingletonManagers, InstanceLoadsTheAssetOnFirstUse) {
    PresentManager* m = PresentManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->enables, 1);
    EXPECT_EQ(PresentManager::Instance(), m);
    EXPECT_EQ(m->enables, 1) << "loaded once, then kept";
    EXPECT_EQ(PresentManager::DefaultAssetPath(),
              "Assets/_Quillmoss/_Shared/Data/Resources/Managers/PresentManager.asset");
}

TEST_F(SingletonManagers, MissingAssetGivesNull) { EXPECT_EQ(AbsentManager::Instance(), nullptr); }

// Units ask at every spawn, so a miss is not looked up again in the same folder; another
// folder or a process reset looks again.
TEST_F(SingletonManagers, AMissHoldsForItsFolderUntilAReset) {
    ASSERT_EQ(AbsentManager::Instance(), nullptr);
    std::ofstream(dir / "Managers" / "AbsentManager.json") << "{}";
    EXPECT_EQ(AbsentManager::Instance(), nullptr);

    const auto other = dir / "other";
    std::filesystem::create_directories(other / "Managers");
    std::ofstream(other / "Managers" / "AbsentManager.json") << "{}";
    engine::Resources::SetRoot(other);
    EXPECT_NE(AbsentManager::Instance(), nullptr);

    engine::Resources::SetRoot(dir);
    engine::Engine::Get().Reset();
    EXPECT_NE(AbsentManager::Instance(), nullptr);
}

TEST_F(SingletonManagers, InternalLoadRegistersAgainAndResetForgets) {
    PresentManager* m = PresentManager::Instance();
    m->InternalLoad();
    EXPECT_EQ(PresentManager::Instance(), m);
    engine::Engine::Get().Reset();
    // The reset dropped the asset: the next use loads a fresh one.
    PresentManager* again = PresentManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->enables, 1);
}

}  // namespace
}  // namespace dusk
