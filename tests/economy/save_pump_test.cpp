// The save pump: local writes wait for a quiet second (but never more than five seconds after
// a record was first queued), go one key per frame, and a requested cloud upload starts at most
// every fifteen seconds and only once nothing is left to write.
#include <gtest/gtest.h>

#include "core/save/SaveHealth.h"

#include <chrono>
#include <string>
#include <thread>

#include "core/save/SaveTheSave.h"
#include "economy/ForceSave.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

class SavePumpTest : public SaveStoreTest {
  protected:
    // Seeded, as a replay runs: each write's result is taken on the next frame, however slow the
    // disk.
    void SetUp() override {
        SaveStoreTest::SetUp();
        engine::Application::seed = 1;
        Store().Load();
        LoadEmptyScene();
        pump = &engine::Scenes::Active()->CreateObject("ForceSave").AddComponent<ForceSave>();
        RunFrames(1, kFrame);
        cloud = play_fab::PlayFabManager::CloudSaveService();
        ASSERT_NE(cloud, nullptr) << "assets/Managers/PlayFabManager.json is missing";
        cloud->Queue = 0;
        cloud->Uploads = 0;
    }
    void TearDown() override {
        engine::Application::seed.reset();
        SaveStoreTest::TearDown();
    }
    // Frames of 0.1 s for `seconds`, enqueuing a note every `every` seconds (0: never).
    void Run(double seconds, double every = 0) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        const int step = every > 0 ? static_cast<int>(every / kFrame + 0.5) : 0;
        for (int i = 0; i < frames; ++i) {
            if (step && i % step == 0) DataManager::Enqueue(NoteKeeper::StaticKey, Note(++count));
            RunFrames(1, kFrame);
        }
    }
    bool Written(const std::string& key) const { return std::filesystem::exists(SavePath(key)); }

    static constexpr double kFrame = 0.1;
    ForceSave* pump = nullptr;
    play_fab::PlayFabCloudSave* cloud = nullptr;
    int count = 0;
};

TEST_F(SavePumpTest, WritesAfterAQuietSecondOneKeyPerFrame) {
    Run(3, 0.5);
    EXPECT_FALSE(Written(NoteKeeper::StaticKey)) << "still saving: nothing written";
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(100));
    Run(0.9);
    EXPECT_FALSE(Written(NoteKeeper::StaticKey));
    EXPECT_EQ(DataManager::Queue().size(), 2u);
    int frames = 0;
    while (DataManager::Queue().size() == 2 && frames < 3) {
        Run(kFrame);
        ++frames;
    }
    ASSERT_EQ(DataManager::Queue().size(), 1u) << "the quiet second passed: one key";
    Run(kFrame);
    EXPECT_TRUE(DataManager::Queue().empty()) << "and the other on the next frame";
    EXPECT_TRUE(Written(NoteKeeper::StaticKey));
    EXPECT_TRUE(Written(TallyKeeper::StaticKey));
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(count)) << "the latest record";
}

TEST_F(SavePumpTest, AGameThatKeepsSavingStillWritesWithinFiveSeconds) {
    // An enqueue every half second never leaves a quiet second.
    Run(4.8, 0.5);
    EXPECT_FALSE(Written(NoteKeeper::StaticKey));
    Run(0.4, 0.5);
    EXPECT_TRUE(Written(NoteKeeper::StaticKey)) << "five seconds after it was first queued";
    const int firstWritten = FileNote(NoteKeeper::StaticKey)->Count;
    // The ceiling counts from the first record queued after that write.
    Run(4.4, 0.5);
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey)->Count, firstWritten);
    Run(0.8, 0.5);
    EXPECT_GT(FileNote(NoteKeeper::StaticKey)->Count, firstWritten);
}

TEST_F(SavePumpTest, TheCloudUploadWaitsForAnEmptyQueueAndFifteenSeconds) {
    struct Case {
        const char* name;
        play_fab::OperationState state;
        int lock;
        bool uploads;
    };
    const Case cases[] = {{"free", play_fab::OperationState::None, 0, true},
                          {"after a failure", play_fab::OperationState::Failed, 0, true},
                          {"an upload is pending", play_fab::OperationState::Pending, 0, false},
                          {"a file lock is held", play_fab::OperationState::Success, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->UploadingState = c.state;
        cloud->GlobalFileLock = c.lock;
        cloud->Uploads = 0;
        cloud->Queue = 1;  // an upload requested earlier
        pump->_lastQueuedCloud = static_cast<float>(engine::Time::realSinceStart());
        Run(14.5);
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
        Run(0.9);
        EXPECT_EQ(cloud->Uploads, 0) << "fifteen seconds passed, but a record waits to be written";
        int frames = 0;
        while (!DataManager::Queue().empty() && frames++ < 3) Run(kFrame);
        ASSERT_TRUE(DataManager::Queue().empty());
        EXPECT_EQ(cloud->Queue, 2) << "the write asked for one more upload";
        Run(kFrame);
        EXPECT_EQ(cloud->Uploads, c.uploads ? 1 : 0);
        Run(5);
        EXPECT_EQ(cloud->Uploads, c.uploads ? 1 : 0) << "only what was requested";
        cloud->Queue = 0;
    }

    // With requests coming in, uploads are fifteen seconds apart.
    cloud->UploadingState = play_fab::OperationState::None;
    cloud->GlobalFileLock = 0;
    cloud->Uploads = 0;
    cloud->Queue = 1;
    pump->_lastQueuedCloud = static_cast<float>(engine::Time::realSinceStart());
    Run(15.1);
    ASSERT_EQ(cloud->Uploads, 1);
    cloud->Queue = 1;
    Run(14.5);
    EXPECT_EQ(cloud->Uploads, 1);
    Run(1);
    EXPECT_EQ(cloud->Uploads, 2);
}

TEST_F(SavePumpTest, AFailedWriteStaysQueuedAndIsTriedAgain) {
    // A folder where the file should go: the write cannot replace it.
    std::filesystem::create_directories(SavePath(NoteKeeper::StaticKey) / "blocked");
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
    Run(2);
    EXPECT_TRUE(DataManager::Queue().contains(NoteKeeper::StaticKey));
    std::filesystem::remove_all(SavePath(NoteKeeper::StaticKey));
    // The retry goes out on a later frame; a loaded disk may take a few.
    for (int i = 0; i < 20 && !DataManager::Queue().empty(); ++i) {
        Run(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(DataManager::Queue().empty());
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(3));
}

// A directory in place of one save file: that key waits longer after each failure while the
// others are written in turn, its record stays queued, and the failure is logged once.
TEST_F(SavePumpTest, AnUnwritableKeyHoldsUpNoOther) {
    std::filesystem::create_directories(SavePath(TallyKeeper::StaticKey) / "blocked");
    int tries = 0;
    for (int second = 0; second < 60; ++second) {
        DataManager::Enqueue(TallyKeeper::StaticKey, Note(1000 + second));
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(second));
        for (int f = 0; f < 10; ++f) {
            Run(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Two seconds' pause in the queueing now and then lets the pump write.
        if (second % 10 == 9) Run(2);
    }
    Run(2);
    for (const std::string& line : LogTexts())
        if (line.find("Saving " + std::string(TallyKeeper::StaticKey)) != std::string::npos)
            ++tries;
    EXPECT_LT(tries, 20) << "backed off, not tried every frame";
    EXPECT_GE(FileNote(NoteKeeper::StaticKey)->Count, 59) << "the writable key was written";
    EXPECT_TRUE(DataManager::Queue().contains(TallyKeeper::StaticKey)) << "nothing dropped";
    EXPECT_EQ(CountLines(std::string(TallyKeeper::StaticKey) + " stays queued"), 1);

    std::filesystem::remove_all(SavePath(TallyKeeper::StaticKey));
    Run(save_health::kRetryLimit + 1);
    EXPECT_FALSE(DataManager::Queue().contains(TallyKeeper::StaticKey));
    EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(1059));
}

TEST_F(SavePumpTest, RecordsStillQueuedAtAPauseAreKeptInThePreferences) {
    engine::Scenes::Active()->CreateObject("SaveTheSave").AddComponent<SaveTheSave>();
    RunFrames(1, kFrame);
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(7));
    Run(0.3);
    EXPECT_FALSE(platform::Preferences::Has("lost_saves"));
    engine::Engine::Get().SetPaused(true);
    EXPECT_TRUE(platform::Preferences::Has("lost_saves"));
    engine::Engine::Get().SetPaused(false);
    Restart();  // killed while in the background
    Store().Load();
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(7)) << "replayed and written at the start";
}

}  // namespace
}  // namespace dusk::test
