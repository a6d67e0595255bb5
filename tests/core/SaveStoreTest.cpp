#include "tests/core/SaveStoreTest.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "engine/Application.h"
#include "platform/DataFolder.h"

namespace dusk::test {

namespace fs = std::filesystem;

void SaveStoreTest::SetUp() {
    EngineTest::SetUp();
    static std::atomic<int> counter{0};
    dir = fs::temp_directory_path() /
          ("dusk_saves_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    oldDir = engine::Application::dataDirOverride;
    engine::Application::dataDirOverride = dir.string();
    ASSERT_NE(DataManager::Instance(), nullptr) << "assets/Managers/DataManager.json is missing";
}

void SaveStoreTest::TearDown() {
    EngineTest::TearDown();
    engine::Application::dataDirOverride = oldDir;
    fs::remove_all(dir);
}

void SaveStoreTest::Restart() { engine::Engine::Get().Reset(); }

void SaveStoreTest::Pump() {
    std::vector<std::string> keys;
    for (const auto& [key, data] : DataManager::Queue()) keys.push_back(key);
    for (const std::string& key : keys) DataManager::SaveQueuedEntry(key);
}

std::vector<uint8_t> SaveStoreTest::ReadFile(const std::string& key) const {
    return platform::ReadFileBytes(SavePath(key));
}

void SaveStoreTest::WriteFile(const std::string& key, std::span<const uint8_t> bytes) const {
    fs::create_directories(dir / "Saves");
    std::ofstream(SavePath(key), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

int SaveStoreTest::CountLines(const std::string& text) {
    auto lines = LogTexts();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace dusk::test
