// The sprites the authored prefabs name (units, projectiles, effects) and the icons the abilities
// name are in the sprite table with an icon the set holds, so no lettered placeholder stands in for
// one in battle or on an ability card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

class PrefabSpritesTest : public test::EngineTest {};

// Every non-empty string under `key`, at any depth.
void CollectNames(const nlohmann::json& node, const std::string& key, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [k, value] : node.items()) {
            if (k == key && value.is_string() && !value.get<std::string>().empty())
                out.insert(value.get<std::string>());
            CollectNames(value, key, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectNames(value, key, out);
    }
}

// Every name the JSON files under the asset folders give under `key` has an icon; a missing folder,
// a file that does not parse or finding nothing fails too, so a moved folder cannot pass unseen.
void ExpectEveryNameHasAnIcon(std::initializer_list<const char*> folders, const std::string& key) {
    const std::filesystem::path assets = std::filesystem::path(DUSK_SOURCE_DIR) / "assets";
    std::set<std::string> names;
    size_t files = 0;
    for (const char* folder : folders) {
        const auto root = assets / folder;
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            CollectNames(doc, key, names);
            ++files;
        }
    }
    ASSERT_GT(files, 0u);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(engine::Sprites::HasIcon(name)) << key << " " << name;
}

TEST_F(PrefabSpritesTest, EverySpriteAPrefabNamesHasAnIcon) {
    ExpectEveryNameHasAnIcon({"battle/prefabs", "prefabs"}, "sprite");
}

TEST_F(PrefabSpritesTest, EveryIconAnAbilityNamesHasAnIcon) {
    ExpectEveryNameHasAnIcon({"abilities"}, "icon");
}

}  // namespace
}  // namespace dusk
