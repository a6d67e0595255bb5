#pragma once
// A resources folder of the test's own in place of the shipped assets, with an empty "Managers"
// folder; the shipped assets come back afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

class AssetFolderTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One folder per process: ctest runs the cases of a suite side by side.
        dir = std::filesystem::temp_directory_path() /
              ("dusk_assets_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Managers");
        oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(dir);
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    std::filesystem::path dir, oldRoot;
};

}  // namespace dusk::test
