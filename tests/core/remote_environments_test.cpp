// The authored remote environments against the remote-backed assets: a completed fetch that
// lacks an asset's key gives that asset its constructor defaults, so every environment the game
// may read holds the key of every remote-backed asset, and the manager lists every such asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/RemoteConfigurationManager.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::Resources;

nlohmann::ordered_json ReadAsset(const std::string& relativePath) {
    return nlohmann::ordered_json::parse(Resources::ReadText(relativePath));
}

// The built-in fallback and every environment the redirect values can choose.
std::set<std::string> GameEnvironments(const RemoteConfigurationManager& manager) {
    std::set<std::string> out{manager.fallbackEnvironmentId};
    const auto redirect = platform::RuntimeConfig::Parse(
        manager.redirectEnvironmentId,
        Resources::ReadText("remote/" + manager.redirectEnvironmentId + ".json"));
    RemoteConfigurationManager::RedirectSettings settings;
    EXPECT_TRUE(
        platform::json::Read(redirect.GetJson(RemoteConfigurationManager::kRedirectKey), settings));
    if (!settings.fallbackEnvironment.empty()) out.insert(settings.fallbackEnvironment);
    for (const auto& e : settings.environments.value_or(
             std::vector<RemoteConfigurationManager::RemoteEnvironment>{}))
        out.insert(e.id);
    return out;
}

// The assets below the assets folder (remote environments aside) whose file names a remote key.
std::set<std::string> AssetsWithARemoteKey() {
    std::set<std::string> out;
    const std::filesystem::path root = Resources::Root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path relative = entry.path().lexically_relative(root);
        if (*relative.begin() == "remote") continue;
        const auto json =
            nlohmann::ordered_json::parse(Resources::ReadText(relative.string()), nullptr, false);
        if (json.is_object() && json.contains("remoteKey"))
            out.insert(relative.replace_extension().generic_string());
    }
    return out;
}

class RemoteEnvironmentsTest : public EngineTest {};

TEST_F(RemoteEnvironmentsTest, EveryRegisteredAssetHasItsKeyInEveryGameEnvironment) {
    const RemoteConfigurationManager* manager = RemoteConfigurationManager::Instance();
    ASSERT_NE(manager, nullptr);
    const std::set<std::string> environments = GameEnvironments(*manager);
    ASSERT_EQ(environments.size(), 2u) << "production and the built-in fallback";
    ASSERT_FALSE(manager->remoteReferences.empty());
    for (const std::string& id : environments) {
        const auto env =
            platform::RuntimeConfig::Parse(id, Resources::ReadText("remote/" + id + ".json"));
        for (const std::string& name : manager->remoteReferences) {
            const auto asset = ReadAsset(name + ".json");
            const std::string key = asset.value("remoteKey", std::string());
            ASSERT_FALSE(key.empty()) << name << " names no remote key";
            EXPECT_TRUE(env.HasKey(key))
                << "environment " << id << " lacks \"" << key << "\" of " << name;
        }
    }
}

TEST_F(RemoteEnvironmentsTest, TheManagerListsEveryRemoteBackedAsset) {
    const RemoteConfigurationManager* manager = RemoteConfigurationManager::Instance();
    ASSERT_NE(manager, nullptr);
    const std::set<std::string> listed(manager->remoteReferences.begin(),
                                       manager->remoteReferences.end());
    EXPECT_EQ(listed.size(), manager->remoteReferences.size()) << "an asset listed twice";
    for (const std::string& name : AssetsWithARemoteKey())
        EXPECT_TRUE(listed.contains(name)) << name << " is not in remoteReferences";
}

}  // namespace
}  // namespace dusk::test
