// The older progression's levels: first-run defaults, stored tables kept as they are, and the
// conversion's clearing, which must survive a restart.
#include "economy/LevelManager.h"

#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/Scenes.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

// Runs the level manager against a stored record or none and reads its levels back through the
// static accessors. The fixture's tests all go through Start, which loads the store, opens an
// empty scene and creates the manager in it, so a test that needs a record must write it before
// calling Start. EachType sweeps every described GeneratorType. The last test stands outside the
// fixture and calls the accessors with no manager created.
class LevelManagerTest : public SaveStoreTest {
  protected:
    LevelManager& Start() {
        Store().Load();
        LoadEmptyScene();
        LevelManager& m =
            engine::Scenes::Active()->CreateObject("LevelManager").AddComponent<LevelManager>();
        // The manager may need some frames to become ready; five is the limit, so one that never
        // does fails the check below instead of looping forever.
        for (int i = 0; i < 5 && !LevelManager::IsReady(); ++i) RunFrames(1);
        EXPECT_TRUE(LevelManager::IsReady());
        return m;
    }
    template <class F>
    static void EachType(F f) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<GeneratorType>>(
            [&](auto e) { f(e.value); });
    }
};

TEST_F(LevelManagerTest, FirstRunHasEveryRealMinionAndTheNecromancerAtOneUnsaved) {
    LevelManager& m = Start();
    // 23 is every described type except None and BattleNecromancer, which have no entry and
    // therefore read as 0.
    EXPECT_EQ(m.minionLevel.size(), 23u);
    EachType([](GeneratorType t) {
        const bool outside = t == GeneratorType::None || t == GeneratorType::BattleNecromancer;
        EXPECT_EQ(LevelManager::Minion(t), outside ? 0 : 1) << static_cast<int>(t);
    });
    EXPECT_EQ(LevelManager::Necromancer(), 1);
    EXPECT_FALSE(DataManager::Queue().contains("level.save")) << "defaults stay in memory";
}

TEST_F(LevelManagerTest, StoredTableMissingTypesKeepsThemAbsent) {
    LevelSaveFile old;
    old.MinionLevel = LevelManager::Table{{GeneratorType::Zombie, 12}, {GeneratorType::Wraith, 4}};
    old.NecromancerLevel = 31;
    WriteRecord("level.save", old);
    LevelManager& m = Start();
    EXPECT_EQ(m.minionLevel.size(), 2u) << "nothing adds the missing types";
    EXPECT_EQ(LevelManager::Minion(GeneratorType::Zombie), 12);
    EXPECT_EQ(LevelManager::Minion(GeneratorType::Wraith), 4);
    EXPECT_EQ(LevelManager::Minion(GeneratorType::Skeleton), 0);
    EXPECT_EQ(LevelManager::Necromancer(), 31);
}

TEST_F(LevelManagerTest, StoredNullTableReadsAsNoLevels) {
    LevelSaveFile old;
    // MinionLevel is left unset, and the necromancer's level must still come through beside it.
    old.NecromancerLevel = 3;
    WriteRecord("level.save", old);
    Start();
    EachType([](GeneratorType t) { EXPECT_EQ(LevelManager::Minion(t), 0); });
    EXPECT_EQ(LevelManager::Necromancer(), 3);
}

TEST_F(LevelManagerTest, ConvertClearsSavesAndStaysClearAfterARestart) {
    Start();
    LevelManager::Convert();
    EachType([](GeneratorType t) { EXPECT_EQ(LevelManager::Minion(t), 0); });
    EXPECT_EQ(LevelManager::Necromancer(), 0);
    Pump();
    std::optional<LevelSaveFile> saved = FileRecord<LevelSaveFile>("level.save");
    ASSERT_TRUE(saved);
    // A null table would read as zeros too, so the record must hold a table, and an empty one.
    ASSERT_TRUE(saved->MinionLevel);
    EXPECT_TRUE(saved->MinionLevel->empty());
    EXPECT_EQ(saved->NecromancerLevel, 0);

    Restart();
    Start();
    // A first run would give 1 here, so 0 shows that the cleared record was found and used.
    EXPECT_EQ(LevelManager::Necromancer(), 0) << "a loaded record gets no first-run defaults";
    EXPECT_EQ(LevelManager::Minion(GeneratorType::Zombie), 0);
}

TEST(LevelManagerNoInstance, ReadsZero) {
    EXPECT_EQ(LevelManager::Necromancer(), 0);
    EXPECT_EQ(LevelManager::Minion(GeneratorType::Zombie), 0);
    LevelManager::Convert();  // nothing to clear, and no throw
}

}  // namespace
}  // namespace dusk::test
