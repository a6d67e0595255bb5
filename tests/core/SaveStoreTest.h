#pragma once
// A save store on a data folder of the test's own, the providers the store tests use, and a
// stand-in for the save pump.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/SaveProviders.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

struct NoteSave {
    int32_t Count = 0;
    std::string Text;
    std::vector<int32_t> Values;
    bool operator==(const NoteSave&) const = default;
};
DUSK_RECORD(NoteSave, "Tests.NoteSave", (), (Count, Text, Values))

class NoteKeeper : public IDataProvider {
  public:
    static constexpr const char* StaticKey = "notes.save";
    std::string Key() const override { return StaticKey; }
};
DUSK_SAVE_PROVIDER(NoteKeeper, NoteSave)

class TallyKeeper : public IDataProvider {
  public:
    static constexpr const char* StaticKey = "tally.save";
    std::string Key() const override { return StaticKey; }
};
DUSK_SAVE_PROVIDER(TallyKeeper, NoteSave)

inline NoteSave Note(int32_t count) {
    return NoteSave{count, "note " + std::to_string(count), {count, count + 1}};
}

class SaveStoreTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static DataManager& Store() { return *DataManager::Instance(); }
    std::filesystem::path SavePath(const std::string& key) const { return dir / "Saves" / key; }
    // The process starts again with what is on disk (nothing is flushed first).
    static void Restart();
    // What the save pump does once the queue has settled: every queued key, one at a time.
    static void Pump();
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
    std::vector<uint8_t> ReadFile(const std::string& key) const;
    void WriteFile(const std::string& key, std::span<const uint8_t> bytes) const;
    template <class T>
    void WriteRecord(const std::string& key, const T& record) const {
        WriteFile(key, platform::nrbf::Write(record));
    }
    // Log lines since the test began that contain `text`.
    static int CountLines(const std::string& text);

    std::filesystem::path dir;
    std::string oldDir;
};

}  // namespace dusk::test
