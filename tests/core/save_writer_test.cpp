// The save store's writes on the writer thread: the main thread encodes and goes on, the results
// reach the store on the main thread in the order the writes started, and a write that failed
// stays queued and is never reported or stamped as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "core/save/SaveTheSave.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using platform::Preferences;

class SaveWriterTest : public SaveStoreTest {
  protected:
    // Loads the store before each test and zeroes the cloud service's Queue, so that Uploads()
    // counts from this test's first save.
    void SetUp() override {
        SaveStoreTest::SetUp();
        Store().Load();
        play_fab::PlayFabManager::CloudSaveService()->Queue = 0;
    }
    // The store's "Saving"/"Saved" lines, without the log's colour tags.
    static std::vector<std::string> SaveLines() {
        std::vector<std::string> out;
        for (const std::string& line : LogTexts()) {
            // The cut-off word matches both "Saving" and "Saved", which keeps the two kinds of
            // line in their logged order.
            const size_t at = line.find("DataManager: Sav");
            if (at == std::string::npos) continue;
            const size_t from = at + std::string_view("DataManager: ").size();
            // Takes the text between the prefix and the closing tag: "DataManager: Saved
            // notes.save</color>" gives "Saved notes.save". Without a closing tag the length is
            // huge, and substr stops at the end of the line.
            out.push_back(line.substr(from, line.find("</color>") - from));
        }
        return out;
    }
    static int Uploads() { return play_fab::PlayFabManager::CloudSaveService()->Queue; }
};

TEST_F(SaveWriterTest, ABurstReachesTheDiskInTheOrderStarted) {
    // Enqueued as a shared pointer, so the test can still change the queued record after its write
    // has started.
    auto live = std::make_shared<NoteSave>(Note(2));
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    DataManager::Enqueue(TallyKeeper::StaticKey, live);
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));
    ASSERT_TRUE(DataManager::StartQueuedSave(TallyKeeper::StaticKey));
    live->Count = 20;  // the feature goes on at once: the write carries the record as it was
    // Queued while the first write of the same key is still uncollected, so one key has two writes
    // under way with different contents.
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));

    EXPECT_TRUE(DataManager::SavesInFlight());
    // Three writes are under way but only two keys exist, since the second notes record took the
    // place of the first in the queue.
    EXPECT_EQ(DataManager::Queue().size(), 2u) << "a key leaves the queue once it is on disk";
    EXPECT_EQ(CountLines("DataManager: Saved"), 0) << "results reach the store when collected";
    // Waits for the writer and hands its results to the store. The checks above must come before
    // it, as they describe the state with nothing collected yet.
    ASSERT_TRUE(DataManager::FlushSaves());

    EXPECT_FALSE(DataManager::SavesInFlight());
    EXPECT_TRUE(DataManager::Queue().empty());
    // All three "Saving" lines precede the first "Saved" because starting a write logs at once,
    // while results are logged only at the flush, in starting order.
    EXPECT_EQ(SaveLines(), (std::vector<std::string>{"Saving notes.save", "Saving tally.save",
                                                     "Saving notes.save", "Saved notes.save",
                                                     "Saved tally.save", "Saved notes.save"}));
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(3)) << "the later write of a key lands last";
    // Still 2 although live->Count became 20 right after the start: the record was encoded during
    // StartQueuedSave.
    EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(2));
    // One upload for each write that landed, not one for each key: notes twice and tally once.
    EXPECT_EQ(Uploads(), 3);
    EXPECT_TRUE(Preferences::Has("lastSaved"));
}

// A finished write may take its key off the queue only if the queued record is the one it wrote.
// Otherwise collecting the write of Note(1) would drop Note(2), which has not reached the disk.
TEST_F(SaveWriterTest, AKeyEnqueuedAgainWhileItsWriteRunsStaysQueued) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(2));
    ASSERT_TRUE(DataManager::FlushSaves());
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(1));
    ASSERT_TRUE(DataManager::Queue().contains(NoteKeeper::StaticKey)) << "the newer record waits";
    // Checks the record as well as the key, since a queue that still held Note(1) would pass the
    // line above.
    EXPECT_EQ(*DataManager::Queue().find(NoteKeeper::StaticKey)->second.Get<NoteSave>(), Note(2));

    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));
    ASSERT_TRUE(DataManager::FlushSaves());
    EXPECT_TRUE(DataManager::Queue().empty());
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(2));
}

// One way to make a write fail: block arranges the save folder so that it cannot succeed, and
// error is the start of the log line the store must then print.
struct Fault {
    const char* name;
    std::function<void(const fs::path& saves)> block;
    const char* error;
    // Makes a failing test print the fault's name, as googletest would otherwise dump the bytes of
    // the struct.
    friend void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }
};

// The fixture already derives from the googletest base class through SaveWriterTest, so only the
// parameter interface is added. TestWithParam would bring in that base a second time.
class SaveWriterFaultTest : public SaveWriterTest, public testing::WithParamInterface<Fault> {};

// Tests run as root, where a read-only folder can still be written: the faults are made of
// files and folders in the wrong places.
TEST_P(SaveWriterFaultTest, AFailedWriteStaysQueuedAndIsNeverStamped) {
    const fs::path saves = dir / "Saves";
    GetParam().block(saves);
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    // True means only that the record was handed to the writer. The failure shows up later, when
    // the flush collects the result.
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey)) << "handed over";
    ASSERT_TRUE(DataManager::FlushSaves());

    EXPECT_TRUE(DataManager::Queue().contains(NoteKeeper::StaticKey));
    EXPECT_EQ(CountLines("DataManager: Saved"), 0);
    // Exactly one red line: the failure is reported once and not repeated while the key waits in
    // the queue.
    EXPECT_EQ(CountLines(std::string("<color=red>DataManager: ") + GetParam().error), 1);
    EXPECT_FALSE(Preferences::Has("lastSaved"));
    EXPECT_EQ(Uploads(), 0);

    // Clears either fault, as both sit at or below this path. The retry then has to create the
    // folder again before it can write.
    fs::remove_all(saves);
    // The record is not enqueued again, so this succeeds only because the failed write left it in
    // the queue.
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));
    ASSERT_TRUE(DataManager::FlushSaves());
    EXPECT_TRUE(DataManager::Queue().empty());
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(1));
    EXPECT_TRUE(Preferences::Has("lastSaved"));
    EXPECT_EQ(Uploads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveWriterFaultTest,
                         testing::Values(Fault{"AFileWhereTheFolderShouldBe",
                                               [](const fs::path& saves) {
                                                   // The folder has to go first, because a file stream
                                                   // cannot open a path that is a directory.
                                                   fs::remove_all(saves);
                                                   std::ofstream(saves) << "not a folder";
                                               },
                                               "cannot create folder"},
                                         Fault{"AFolderWhereTheFileShouldBe",
                                               [](const fs::path& saves) {
                                                   // Creates notes.save as a folder with another folder
                                                   // inside. A file cannot be moved over a directory,
                                                   // so the write gets past the folder step and fails
                                                   // at the replace.
                                                   fs::create_directories(saves / "notes.save" /
                                                                          "blocked");
                                               },
                                               "cannot replace"}),
                         [](const testing::TestParamInfo<Fault>& p) { return p.param.name; });

// Quitting waits for the writer: what reached the disk is reported before the quit, and what
// did not stays queued for the next start.
TEST_F(SaveWriterTest, QuitWaitsForTheWriterAndKeepsWhatFailed) {
    // SaveTheSave is put in the scene and given one frame, so that it is running when the engine
    // quits.
    LoadEmptyScene();
    engine::Scenes::Active()->CreateObject("SaveTheSave").AddComponent<SaveTheSave>();
    RunFrames(1);
    // Blocks only the tally file, so the same quit has one write that lands and one that fails.
    fs::create_directories(SavePath(TallyKeeper::StaticKey) / "blocked");
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(2));
    ASSERT_TRUE(DataManager::StartQueuedSave(NoteKeeper::StaticKey));
    ASSERT_TRUE(DataManager::StartQueuedSave(TallyKeeper::StaticKey));
    // No FlushSaves before this: the quit itself must wait for both writes and collect their
    // results.
    engine::Engine::Get().Quit();

    EXPECT_FALSE(DataManager::SavesInFlight());
    EXPECT_EQ(CountLines("DataManager: Saved notes.save"), 1);
    EXPECT_EQ(CountLines("DataManager: Saved tally.save"), 0);
    // The tally record failed to reach its file, so this preference is what carries it over to the
    // next start.
    ASSERT_TRUE(Preferences::Has("lost_saves"));

    Restart();
    // Takes the obstacle away before loading. Load replays the kept record and writes it, which
    // would fail again with the folder still in place.
    fs::remove_all(SavePath(TallyKeeper::StaticKey));
    Store().Load();
    EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(2)) << "replayed and written at the start";
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(1));
}

}  // namespace
}  // namespace dusk::test
