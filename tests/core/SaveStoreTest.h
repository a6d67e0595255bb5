#pragma once
// A save store on a data folder of the test's own, the providers the store tests use, and a
// stand-in for the save pump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "core/save/SaveProviders.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "tests/core/TestProviders.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

struct NoteSave {
    int32_t Count = 0;
    std::string Text;
    std::vector<int32_t> Values;
    bool operator==(const NoteSave&) const = default;
};
DUSK_RECORD(NoteSave, "Tests.NoteSave", (), (Count, Text, Values))

DUSK_TEST_SAVE_PROVIDER(NoteKeeper, "notes.save", NoteSave)

DUSK_TEST_SAVE_PROVIDER(TallyKeeper, "tally.save", NoteSave)

inline NoteSave Note(int32_t count) {
    return NoteSave{count, "note " + std::to_string(count), {count, count + 1}};
}

class SaveStoreTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("dusk_saves_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        oldDir = engine::Application::dataDirOverride;
        engine::Application::dataDirOverride = dir.string();
        ASSERT_NE(DataManager::Instance(), nullptr)
            << "assets/Managers/DataManager.json is missing";
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::dataDirOverride = oldDir;
        BeforeRemovingTheFolder();
        std::filesystem::remove_all(dir);
    }
    // Lets go of whatever still writes into the folder (a worker thread).
    virtual void BeforeRemovingTheFolder() {}

    static DataManager& Store() { return *DataManager::Instance(); }
    std::filesystem::path SavePath(const std::string& key) const { return dir / "Saves" / key; }
    // The process starts again with what is on disk (nothing is flushed first).
    static void Restart() { engine::Engine::Get().Reset(); }
    // What the save pump does once the queue has settled: every queued key, one at a time.
    static void Pump() {
        std::vector<std::string> keys;
        for (const auto& [key, data] : DataManager::Queue()) keys.push_back(key);
        for (const std::string& key : keys) DataManager::SaveQueuedEntry(key);
    }
    std::vector<uint8_t> ReadFile(const std::string& key) const {
        return platform::ReadFileBytes(SavePath(key));
    }
    // The file's record, or nullopt when it does not hold a T.
    template <class T>
    std::optional<T> FileRecord(const std::string& key) const {
        try {
            return platform::nrbf::Read<T>(ReadFile(key));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    std::optional<NoteSave> FileNote(const std::string& key) const {
        return FileRecord<NoteSave>(key);
    }
    void WriteFile(const std::string& key, std::span<const uint8_t> bytes) const {
        std::filesystem::create_directories(dir / "Saves");
        std::ofstream(SavePath(key), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    template <class T>
    void WriteRecord(const std::string& key, const T& record) const {
        WriteFile(key, platform::nrbf::Write(record));
    }
    // Log lines since the test began that contain `text`.
    static int CountLines(const std::string& text) {
        auto lines = LogTexts();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    std::filesystem::path dir;
    std::string oldDir;
};

}  // namespace dusk::test
