// Scene-object managers with a save record: registration, the start-up wait, loading from the
// save store, the initialising routine and readiness, and saving only what was loaded.
#include "core/save/PersistantManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {

struct CounterSave {
    int32_t Count = 0;
    bool operator==(const CounterSave&) const = default;
};
DUSK_RECORD(CounterSave, "Tests.CounterSave", (), (Count))

class CounterManager : public PersistantManager<CounterManager, CounterSave> {
  public:
    static constexpr const char* StaticKey = "counter.save";
    std::string SAVE_FILE() const override { return StaticKey; }

    int count = 0;
    bool gate = true;
    int initFrames = 2;
    int loads = 0;
    bool gotRecord = false;
    std::optional<bool> initializedWith;

  protected:
    bool requiredForStartup() const override { return gate; }
    std::shared_ptr<CounterSave> CreateSaveData() override {
        return std::make_shared<CounterSave>(CounterSave{count});
    }
    engine::Routine<> Initialize(bool loadedSaveFile) override {
        initializedWith = loadedSaveFile;
        if (!loadedSaveFile) count = 1;  // the first-run default
        for (int i = 0; i < initFrames; ++i) co_await engine::NextFrame();
    }
    void LoadSaveData(std::shared_ptr<CounterSave> save) override {
        ++loads;
        gotRecord = save != nullptr;
        if (save) count = save->Count;
    }
};
DUSK_SAVE_PROVIDER(CounterManager, CounterSave)

namespace {

class PersistantManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        LoadEmptyScene();
    }
    // A manager whose object is created now and starts in the next frame.
    CounterManager& Create() {
        return engine::Scenes::Active()->CreateObject("Counter").AddComponent<CounterManager>();
    }
    static std::optional<int> QueuedCount() {
        auto it = DataManager::Queue().find("counter.save");
        if (it == DataManager::Queue().end()) return std::nullopt;
        return it->second.Get<CounterSave>()->Count;
    }
};

TEST_F(PersistantManagerTest, StoredRecordIsLoadedThenReadyAfterTheInitialisingRoutine) {
    WriteRecord("counter.save", CounterSave{7});
    Store().Load();
    CounterManager& m = Create();
    EXPECT_EQ(CounterManager::Instance(), &m) << "registered at creation";
    EXPECT_FALSE(CounterManager::IsReady());
    RunFrames(1);
    EXPECT_TRUE(m.IsLoaded);
    EXPECT_EQ(m.count, 7);
    EXPECT_EQ(m.initializedWith, std::optional<bool>(true));
    EXPECT_FALSE(CounterManager::IsReady()) << "the routine still runs";
    RunFrames(2);
    EXPECT_TRUE(CounterManager::IsReady());
    EXPECT_EQ(m.loads, 1);
}

TEST_F(PersistantManagerTest, WithoutARecordItStartsFromItsFirstRunDefaults) {
    Store().Load();
    CounterManager& m = Create();
    RunFrames(3);
    EXPECT_TRUE(CounterManager::IsReady());
    EXPECT_FALSE(m.gotRecord);
    EXPECT_EQ(m.loads, 1) << "LoadSaveData(null)";
    EXPECT_EQ(m.initializedWith, std::optional<bool>(false));
    EXPECT_EQ(m.count, 1);
}

TEST_F(PersistantManagerTest, NeverLoadsWhileNotRequiredForStartupAndSavesNothing) {
    WriteRecord("counter.save", CounterSave{7});
    Store().Load();
    CounterManager& m = Create();
    m.gate = false;
    RunFrames(10);
    EXPECT_FALSE(m.IsLoaded);
    EXPECT_FALSE(CounterManager::IsReady());
    m.count = 99;
    m.Save();
    EXPECT_EQ(QueuedCount(), std::nullopt) << "nothing loaded, nothing saved";
    EXPECT_FALSE(m.Data());
    EXPECT_EQ(FileRecord<CounterSave>("counter.save"), CounterSave{7});

    m.gate = true;
    RunFrames(4);
    EXPECT_TRUE(CounterManager::IsReady());
    EXPECT_EQ(m.count, 7);
}

TEST_F(PersistantManagerTest, SaveAfterLoadingEnqueuesTheCurrentState) {
    Store().Load();
    CounterManager& m = Create();
    RunFrames(3);
    m.count = 5;
    m.Save();
    EXPECT_EQ(QueuedCount(), std::optional<int>(5));
    EXPECT_EQ(m.Data().Get<CounterSave>()->Count, 5);
    SaveStoreTest::Pump();
    EXPECT_EQ(FileRecord<CounterSave>("counter.save"), CounterSave{5});
}

// A record of another class under the manager's key: kept aside as an unreadable save, and the
// manager starts from its first-run defaults and becomes ready.
TEST_F(PersistantManagerTest, ARecordOfAnotherClassIsSetAsideAndTheManagerStartsAnew) {
    struct Case {
        const char* name;
        bool onDisk;  // else only handed over, not yet written
    };
    for (const Case c : {Case{"a saved file", true}, Case{"a record handed over", false}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> stored;
        if (c.onDisk) {
            WriteRecord("counter.save", Note(1));
            stored = ReadFile("counter.save");
        }
        Store().Load();
        if (!c.onDisk) DataManager::Enqueue("counter.save", Note(1));
        CounterManager& m = Create();
        RunFrames(3);
        EXPECT_TRUE(CounterManager::IsReady());
        EXPECT_TRUE(m.IsLoaded);
        EXPECT_FALSE(m.gotRecord);
        EXPECT_EQ(m.initializedWith, std::optional<bool>(false));
        EXPECT_EQ(m.count, 1) << "the first-run default";
        EXPECT_FALSE(DataManager::LoadSave(m)) << "the entry holds no record any more";
        EXPECT_FALSE(std::filesystem::exists(SavePath("counter.save")));
        if (c.onDisk) {
            EXPECT_EQ(platform::ReadFileBytes(SavePath("counter.save.unreadable")), stored);
            EXPECT_EQ(CountLines("counter.save is unreadable (its record is not a CounterSave); "
                                 "kept as counter.save.unreadable"),
                      1);
        } else {
            EXPECT_EQ(CountLines("counter.save is unreadable (its record is not a CounterSave)"),
                      1);
        }

        m.Save();
        SaveStoreTest::Pump();
        EXPECT_EQ(FileRecord<CounterSave>("counter.save"), CounterSave{1})
            << "its own record is saved again";
        Restart();
        LoadEmptyScene();
        std::filesystem::remove_all(dir / "Saves");
    }
}

TEST_F(PersistantManagerTest, ALaterInstanceReplacesAndDestructionEndsReadiness) {
    Store().Load();
    Create();
    RunFrames(3);
    CounterManager& second = Create();
    EXPECT_EQ(CounterManager::Instance(), &second);
    EXPECT_FALSE(CounterManager::IsReady()) << "the new instance has not initialised";
    RunFrames(3);
    EXPECT_TRUE(CounterManager::IsReady());
    engine::Engine::DestroyNow(second.object());
    EXPECT_EQ(CounterManager::Instance(), nullptr);
    EXPECT_FALSE(CounterManager::IsReady());
}

}  // namespace
}  // namespace dusk::test
