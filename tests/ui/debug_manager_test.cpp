// Who sees the debug tools, and the console's enum listing.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "platform/app/AppInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/DebugManager.h"

namespace dusk::test {
namespace {

// Checks debug access from three sides: the remote JSON that maps account ids to levels, the gate
// on debug objects, and the gate on the console. The scene tests add a DebugManager to an empty
// scene and run one frame, because access is refused until it has started. They then write its
// accessLevel directly to stand for another player, or switch the development-build flag. The last
// test needs no scene and reads enum listings through a static call.
class DebugManagerTest : public EngineTest {};

TEST_F(DebugManagerTest, TheRemoteListGivesLevelsByAccount) {
    struct Case {
        const char* name;
        const char* values;
        const char* account;
        int level;
    };
    // Each bad input must give level 0 and not an error, so a broken list grants nothing. The
    // entry under an empty id holds 3 and still gives 0, so a player without an account cannot
    // match it. 3000000000 lies above the 32-bit maximum of 2147483647, while 2.5 is in range and
    // loses its fraction.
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
    // Only this line depends on the build: the rest holds in any.
    EXPECT_EQ(DebugManager::AccessLevel(), platform::AppInfo::IsDevelopmentBuild() ? 99 : 0)
        << "full access in a development build, none unlisted in a release";
    m.accessLevel = 2;  // as "users": {"id1": 2} gives id1
    EXPECT_TRUE(DebugManager::HasAccess(AccessLevelType::Tester));
    EXPECT_TRUE(DebugManager::HasAccess(AccessLevelType::Marketer));
    EXPECT_FALSE(DebugManager::HasAccess(AccessLevelType::Advertiser));

    // The object is inactive while the component is added, so AccessLevel is already set when
    // activation runs the check. With level 2 against Developer, SetActive(true) ends with the
    // object inactive again.
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Cheat");
    o.SetActive(false);
    o.AddComponent<DebugObject>().AccessLevel = AccessLevelType::Developer;
    o.SetActive(true);
    EXPECT_FALSE(o.activeSelf()) << "too little access";
}

TEST_F(DebugManagerTest, ADevelopmentBuildHasFullAccess) {
    // Set before the frame that starts the manager, so the expected 99 does not depend on how the
    // tests were built.
    platform::AppInfo::SetDevelopmentBuild(true);
    LoadEmptyScene();
    engine::Scenes::Active()->CreateObject("Debug").AddComponent<DebugManager>();
    RunFrames(1);
    EXPECT_EQ(DebugManager::AccessLevel(), 99);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Cheat");
    o.SetActive(false);
    o.AddComponent<DebugObject>().AccessLevel = AccessLevelType::Developer;
    o.SetActive(true);
    EXPECT_TRUE(o.activeSelf()) << "a development build sees every debug object";
}

// The console and its commands follow the debug access: a release player without any finds
// the key dead and every command refused, typed or from an input script; a tester and a
// development build have it.
TEST_F(DebugManagerTest, TheConsoleIsForDevelopmentBuildsAndTesters) {
    platform::AppInfo::SetDevelopmentBuild(false);
    LoadEmptyScene();
    auto& m = engine::Scenes::Active()->CreateObject("Debug").AddComponent<DebugManager>();
    RunFrames(1);
    ASSERT_EQ(DebugManager::AccessLevel(), 0);
    engine::DebugConsole::Install();
    // Counts real runs of the command through the captured reference, so a refusal is proved by
    // the missing effect as well as by the message.
    int ran = 0;
    engine::DebugConsole::Register("poke", "changes the game", [&](const auto&) {
        ++ran;
        return std::string("poked");
    });
    // Press and release each get a frame of their own, so the next call starts from a released
    // key.
    auto pressKey = [] {
        engine::Input::KeyDown(engine::DebugConsole::toggleKey);
        RunFrames(1);
        engine::Input::KeyUp(engine::DebugConsole::toggleKey);
        RunFrames(1);
    };
    // Takes the script's path to the console. The script is returned after its step so that the
    // caller can read failed() and error().
    auto scripted = [] {
        engine::InputScript script = engine::InputScript::Parse("console poke");
        script.Step(1);
        return script;
    };

    pressKey();
    EXPECT_FALSE(engine::DebugConsole::isOpen()) << "the key opened it";
    engine::DebugConsole::SetOpen(true);
    EXPECT_FALSE(engine::DebugConsole::isOpen()) << "opened from code";
    EXPECT_EQ(engine::DebugConsole::Execute("poke"), "the console is for testers only");
    const engine::InputScript refused = scripted();
    EXPECT_TRUE(refused.failed());
    EXPECT_NE(refused.error().find("line 1"), std::string::npos) << refused.error();
    EXPECT_EQ(ran, 0) << "a command ran without access";

    m.accessLevel = static_cast<int32_t>(AccessLevelType::Tester);
    pressKey();
    EXPECT_TRUE(engine::DebugConsole::isOpen()) << "a tester's key";
    engine::DebugConsole::SetOpen(false);
    EXPECT_EQ(engine::DebugConsole::Execute("poke"), "poked");
    EXPECT_FALSE(scripted().failed());
    // One run came from Execute and one from the script; the refused attempts above added none.
    EXPECT_EQ(ran, 2);

    // With the level back at 0, the build flag alone must open the console, and at once, as no
    // frame runs in between.
    m.accessLevel = 0;
    platform::AppInfo::SetDevelopmentBuild(true);
    EXPECT_EQ(engine::DebugConsole::Execute("poke"), "poked") << "a development build";
}

TEST_F(DebugManagerTest, TheTypeCommandListsEnumMembersInValueOrder) {
    const std::string generators = DebugManager::TypeToString("Generator");
    // A result of 0 from rfind with position 0 means the text starts with these names.
    EXPECT_EQ(generators.rfind("Zombie Skeleton GraveWolf ", 0), 0u);
    int names = 0;
    // Names are counted by their spaces, so 25 is right only while a space follows the last name
    // too.
    for (char c : generators) names += c == ' ';
    EXPECT_EQ(names, 25);
    // The type name is matched without regard to case, and an unknown one gives an empty text.
    EXPECT_EQ(DebugManager::TypeToString("CURRENCY").rfind("Nether Souls Blood ", 0), 0u);
    EXPECT_EQ(DebugManager::TypeToString("other"), "");
}

}  // namespace
}  // namespace dusk::test
