// Who sees the debug tools, and the console's enum listing.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "platform/app/AppInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/DebugManager.h"

namespace dusk::test {
namespace {

class DebugManagerTest : public EngineTest {};

TEST_F(DebugManagerTest, TheRemoteListGivesLevelsByAccount) {
    struct Case {
        const char* name;
        const char* values;
        const char* account;
        int level;
    };
    const Case cases[] = {
        {"listed", R"({"users": {"id1": 2}})", "id1", 2},
        {"another account", R"({"users": {"id1": 2}})", "id2", 0},
        {"no account id", R"({"users": {"": 3}})", "", 0},
        {"no list", "{}", "id1", 0},
        {"a level that is no number", R"({"users": {"id1": "2"}})", "id1", 0},
        {"not JSON", "users", "id1", 0},
        // Outside a 32-bit level: refused, not wrapped or converted out of range.
        {"above the range", R"({"users": {"id1": 3000000000}})", "id1", 0},
        {"a float above the range", R"({"users": {"id1": 1e12}})", "id1", 0},
        {"a float below the range", R"({"users": {"id1": -1e12}})", "id1", 0},
        {"a fraction", R"({"users": {"id1": 2.5}})", "id1", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugManager::LevelFor(c.values, c.account), c.level) << c.name;
}

TEST_F(DebugManagerTest, AccessCountsUpward) {
    LoadEmptyScene();
    auto& m = engine::Scenes::Active()->CreateObject("Debug").AddComponent<DebugManager>();
    EXPECT_FALSE(DebugManager::HasAccess(AccessLevelType::Tester)) << "nobody before it starts";
    RunFrames(1);
    EXPECT_TRUE(DebugManager::IsReady());
    if (!platform::AppInfo::IsDevelopmentBuild())
        GTEST_SKIP() << "a release build gives no development access";
    EXPECT_EQ(DebugManager::AccessLevel(), 99) << "a development build";
    m.accessLevel = 2;  // as "users": {"id1": 2} gives id1
    EXPECT_TRUE(DebugManager::HasAccess(AccessLevelType::Tester));
    EXPECT_TRUE(DebugManager::HasAccess(AccessLevelType::Marketer));
    EXPECT_FALSE(DebugManager::HasAccess(AccessLevelType::Advertiser));

    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Cheat");
    o.SetActive(false);
    o.AddComponent<DebugObject>().AccessLevel = AccessLevelType::Developer;
    o.SetActive(true);
    EXPECT_FALSE(o.activeSelf()) << "too little access";
}

TEST_F(DebugManagerTest, TheTypeCommandListsEnumMembersInValueOrder) {
    const std::string generators = DebugManager::TypeToString("Generator");
    EXPECT_EQ(generators.rfind("Zombie Skeleton GraveWolf ", 0), 0u);
    int names = 0;
    for (char c : generators) names += c == ' ';
    EXPECT_EQ(names, 25);
    EXPECT_EQ(DebugManager::TypeToString("CURRENCY").rfind("Nether Souls Blood ", 0), 0u);
    EXPECT_EQ(DebugManager::TypeToString("other"), "");
}

}  // namespace
}  // namespace dusk::test
