// The types the old idle game left behind, kept so its data still names known types: the spawn
// entries hold weak handles, never raw pointers; the remaining ones carry their members.
#include <gtest/gtest.h>

#include "core/audio/References.h"
#include "core/units/EnemyDefinitionOld.h"
#include "core/units/EnemySpawnDetails.h"
#include "core/units/MinionSpawnDetails.h"
#include "core/units/PlatformDetails.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

class RetiredTypesTest : public test::EngineTest {};

TEST_F(RetiredTypesTest, SpawnEntriesReadTheirObjectsAsGoneOnceDestroyed) {
    engine::Scene& scene = LoadEmptyScene();
    engine::SceneObject& prefab = scene.CreateObject("Template");
    engine::SceneObject& first = scene.CreateObject("First point");
    engine::SceneObject& point = scene.CreateObject("Point");
    const EnemySpawnDetails enemy{EnemyType::Archer, &prefab, &first, &point};
    const MinionSpawnDetails minion{GeneratorType::Ghoul, &prefab, &point};
    EXPECT_EQ(enemy.InitialSpawnPoint.get(), &first);
    EXPECT_EQ(minion.SpawnPoint.get(), &point);

    engine::Engine::Destroy(prefab);
    engine::Engine::Destroy(point);
    RunFrames(1);
    EXPECT_EQ(enemy.Prefab.get(), nullptr);
    EXPECT_EQ(enemy.SpawnPoint.get(), nullptr);
    EXPECT_EQ(enemy.InitialSpawnPoint.get(), &first);
    EXPECT_EQ(minion.Prefab.get(), nullptr);
    EXPECT_EQ(minion.SpawnPoint.get(), nullptr);
    EXPECT_EQ(minion.Type, GeneratorType::Ghoul);
}

TEST_F(RetiredTypesTest, TheOthersStartEmptyAndLiveOnSceneObjects) {
    EXPECT_TRUE(EnemyDefinitionOld{}.Dictionary.empty());
    engine::SceneObject& o = LoadEmptyScene().CreateObject("Platform");
    auto& platform = o.AddComponent<PlatformDetails>();
    o.AddComponent<References>();
    RunFrames(1);
    EXPECT_TRUE(platform.SpawnAreas.empty());
    EXPECT_EQ(platform.TrackID, 0);
    EXPECT_EQ(platform.Parent, nullptr);
    EXPECT_NE(o.GetComponent<References>(), nullptr);
}

}  // namespace
}  // namespace dusk
