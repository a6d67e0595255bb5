// The sprites the authored prefabs name (units, projectiles, effects) are in the sprite table with
// an icon the set holds, so no lettered placeholder stands in for one in battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

class PrefabSpritesTest : public test::EngineTest {};

void CollectSprites(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "sprite" && value.is_string() && !value.get<std::string>().empty())
                out.insert(value.get<std::string>());
            CollectSprites(value, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectSprites(value, out);
    }
}

TEST_F(PrefabSpritesTest, EverySpriteAPrefabNamesHasAnIcon) {
    const std::filesystem::path assets = std::filesystem::path(DUSK_SOURCE_DIR) / "assets";
    std::set<std::string> names;
    size_t files = 0;
    for (const char* folder : {"battle/prefabs", "prefabs"}) {
        const auto root = assets / folder;
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            CollectSprites(doc, names);
            ++files;
        }
    }
    ASSERT_GT(files, 0u);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(engine::Sprites::HasIcon(name)) << name;
}

}  // namespace
}  // namespace dusk
