#pragma once
// Fixture for the remote configuration: an assets folder of the test's own (environment files
// under remote/, the manager asset under Managers/), a data folder inside it, and a seeded run,
// so that every platform request completes exactly at the next frame start.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/app/AppInfo.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/core/AssetFolderTest.h"

namespace dusk::test {

inline constexpr const char* kRedirectEnv = "redirect-env";
inline constexpr const char* kBuiltinEnv = "builtin-env";

// A "Redirect" value mapping each version to an environment.
inline std::string RedirectJson(const std::string& fallback,
                                const std::vector<std::pair<double, std::string>>& map) {
    std::string list;
    for (const auto& [version, id] : map) {
        if (!list.empty()) list += ", ";
        list += "{\"comment\": \"" + id + " build\", \"id\": \"" + id +
                "\", \"version\": " + std::to_string(version) + "}";
    }
    return "{\"Redirect\": {\"fallbackEnvironment\": \"" + fallback + "\", \"environments\": [" +
           list + "]}}";
}

// The log lines starting with `prefix`.
inline std::vector<std::string> LinesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Recent())
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
}

class RemoteConfigTest : public AssetFolderTest {
  protected:
    void SetUp() override {
        AssetFolderTest::SetUp();
        root = dir;
        std::filesystem::create_directories(root / "remote");
        oldSeed = engine::Application::seed;
        engine::Application::seed = 1;
        oldData = engine::Application::dataDirOverride;
        engine::Application::dataDirOverride = (root / "data").string();
        WriteManager(kRedirectEnv, kBuiltinEnv);
    }
    void TearDown() override {
        AssetFolderTest::TearDown();
        engine::Application::seed = oldSeed;
        engine::Application::dataDirOverride = oldData;
    }

    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    void WriteEnv(const std::string& id, const std::string& json) {
        Write("remote/" + id + ".json", json);
    }
    void WriteManager(const std::string& redirect, const std::string& builtin) {
        Write("Managers/RemoteConfigurationManager.json",
              "{\"redirectEnvironmentId\": \"" + redirect + "\", \"fallbackEnvironmentId\": \"" +
                  builtin + "\"}");
    }
    std::filesystem::path root;  // the assets folder
    std::optional<uint64_t> oldSeed;
    std::string oldData;
};

}  // namespace dusk::test
