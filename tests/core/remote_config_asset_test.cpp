// The list of remote keys kept for tooling names only keys that the authored game environments
// hold (the redirect environment is not one of them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/RemoteConfig.h"
#include "core/config/RemoteConfigurationManager.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

class RemoteConfigAssetTest : public test::EngineTest {};

TEST_F(RemoteConfigAssetTest, ListsOnlyKeysEveryGameEnvironmentHolds) {
    const auto& listed = engine::Resources::Load<RemoteConfig>("Config/RemoteConfig").remoteConfigs;
    ASSERT_FALSE(listed.empty());
    ASSERT_NE(RemoteConfigurationManager::Instance(), nullptr);
    const std::string redirect = RemoteConfigurationManager::Instance()->redirectEnvironmentId;
    int environments = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(engine::Resources::Root() / "remote")) {
        if (file.path().stem() == redirect) continue;
        ++environments;
        const auto values = nlohmann::json::parse(
            engine::Resources::ReadText("remote/" + file.path().filename().string()));
        for (const std::string& key : listed)
            EXPECT_TRUE(values.contains(key))
                << key << " is missing from " << file.path().filename();
    }
    EXPECT_GE(environments, 2) << "the game environments";
}

}  // namespace
}  // namespace dusk
