// Layer names and the collision matrix, from the asset file and from bad text.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsLayers.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::PhysicsLayers;

class LayersTest : public EngineTest {};

TEST_F(LayersTest, AssetNamesTheGameLayers) {
    struct {
        const char* name;
        int index;
    } cases[] = {{"Default", 0}, {"minion unready", 6}, {"minion", 7},
                 {"enemy", 8},   {"Enemy", 9},          {"targetable physics", 10},
                 {"wall", 11},   {"range", 12},         {"ENEMY", -1},
                 {"", -1}};
    for (auto& c : cases) {
        EXPECT_EQ(PhysicsLayers::NameToLayer(c.name), c.index) << c.name;
        if (c.index >= 0) {
            EXPECT_EQ(PhysicsLayers::LayerToName(c.index), c.name);
        }
    }
    EXPECT_EQ(PhysicsLayers::GetMask({"enemy", "Enemy"}), (1u << 8) | (1u << 9));
    EXPECT_EQ(PhysicsLayers::LayerToName(40), "");
}

TEST_F(LayersTest, MatrixFromData) {
    int range = PhysicsLayers::NameToLayer("range"), minion = PhysicsLayers::NameToLayer("minion"),
        enemy = PhysicsLayers::NameToLayer("enemy"),
        unready = PhysicsLayers::NameToLayer("minion unready");
    EXPECT_TRUE(PhysicsLayers::Collide(minion, enemy));
    EXPECT_TRUE(PhysicsLayers::Collide(minion, minion));
    EXPECT_FALSE(PhysicsLayers::Collide(range, range));
    EXPECT_FALSE(PhysicsLayers::Collide(range, enemy));
    EXPECT_FALSE(PhysicsLayers::Collide(unready, minion));
    EXPECT_FALSE(PhysicsLayers::Collide(minion, unready));
    EXPECT_TRUE(PhysicsLayers::Collide(unready, enemy));
    EXPECT_EQ(PhysicsLayers::CollisionMask(range), 0u);
}

TEST_F(LayersTest, UnknownNameInMaskIsWarnedAndAddsNothing) {
    EXPECT_EQ(PhysicsLayers::GetMask({"nope", "wall"}), 1u << 11);
    bool warned = false;
    for (auto& line : LogTexts()) warned |= line.find("\"nope\"") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(LayersTest, BrokenTextIsRefusedAndTheTableStays) {
    struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {R"({"layers": 3})", "\"layers\" array"},
        {R"({"layers": [{"index": 32, "name": "x"}]})", "outside 0..31"},
        {R"({"layers": [{"index": 1, "name": "a"}, {"index": 1, "name": "b"}]})", "named twice"},
        {R"({"layers": [{"index": 1, "name": "a"}, {"index": 2, "name": "a"}]})", "used twice"},
        {R"({"layers": [{"index": 1, "name": "a"}], "ignore": [["a", "b"]]})", "unknown layer"},
        {R"({"layers": [{"index": 1, "name": "a"}], "ignore": [["a"]]})", "pair"},
    };
    for (auto& c : cases) {
        try {
            PhysicsLayers::Load(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(PhysicsLayers::NameToLayer("enemy"), 8);
    }
}

TEST_F(LayersTest, LoadReplacesTheTableUntilReset) {
    PhysicsLayers::Load(R"({"layers": [{"index": 3, "name": "ghost"}, {"index": 4, "name": "x"}],
                            "ignore": [["ghost", "*"]]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("ghost"), 3);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), -1);
    EXPECT_FALSE(PhysicsLayers::Collide(3, 4));
    EXPECT_TRUE(PhysicsLayers::Collide(4, 4));
    engine::Engine::Get().Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("ghost"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer("enemy"), 8);
}

}  // namespace
}  // namespace dusk::test
