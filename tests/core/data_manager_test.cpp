// The save store: the edge cases of its design as a table, then the faults it must not have:
// failed writes reported as written, files named by anything but a save key, outside input
// read by anything but the allow-list reader, and saves lost across a restart.
#include "core/save/DataManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/save/DataEntry.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "online/PlayFabManager.h"
#include "platform/Base64.h"
#include "platform/DataFolder.h"
#include "platform/Gzip.h"
#include "platform/Preferences.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/support/EndedProcess.h"

namespace dusk::test {

// Providers whose keys the store must leave out of its key list.
DUSK_TEST_SAVE_PROVIDER(WaveKeeper, "wave.save", NoteSave)
DUSK_TEST_SAVE_PROVIDER(EscapingKeeper, "../escape.save", NoteSave)
DUSK_TEST_SAVE_PROVIDER(NestedKeeper, "sub/nested.save", NoteSave)

namespace {

namespace fs = std::filesystem;
using platform::Object;
using platform::Preferences;

NoteKeeper notes;
TallyKeeper tally;

const NoteSave* NoteOf(const Object& o) { return o.Get<NoteSave>(); }

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Replaces every occurrence of `from` by `to` (same length) in a stream.
std::vector<uint8_t> Replace(std::vector<uint8_t> bytes, std::string_view from,
                             std::string_view to) {
    for (size_t i = 0; i + from.size() <= bytes.size(); ++i)
        if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i)))
            std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
    return bytes;
}

int ErrorLines() {
    int n = 0;
    for (auto& l : engine::Log::Recent())
        if (l.level == engine::LogLevel::Error) ++n;
    return n;
}

class DataManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        DataManager::OnQueue.AddLambda([this] { ++queued; });
        DataManager::OnLoad.AddLambda([this] { ++loaded; });
    }
    int queued = 0;
    int loaded = 0;
};

// ---- the edge cases of the design -------------------------------------------------------------

class StoreEdgeCases;
struct EdgeCase {
    const char* name;
    void (*run)(StoreEdgeCases& s);
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class StoreEdgeCases : public DataManagerTest, public ::testing::WithParamInterface<EdgeCase> {
  public:
    using DataManagerTest::CountLines;
    using DataManagerTest::dir;
    using DataManagerTest::FileNote;
    using DataManagerTest::loaded;
    using DataManagerTest::Pump;
    using DataManagerTest::queued;
    using DataManagerTest::Restart;
    using DataManagerTest::SavePath;
    using DataManagerTest::Store;
    using DataManagerTest::WriteRecord;
};

const EdgeCase kEdgeCases[] = {
    {"NullEnqueueChangesNothing",
     [](StoreEdgeCases& s) {
         DataManager::Enqueue(NoteKeeper::StaticKey, nullptr);
         EXPECT_TRUE(DataManager::Queue().empty());
         EXPECT_EQ(s.Store().EntryCount(), 0u);
         EXPECT_EQ(s.queued, 0);
     }},
    {"TwoEnqueuesOneWriteOfTheSecond",
     [](StoreEdgeCases& s) {
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(2));
         EXPECT_EQ(s.queued, 2);
         s.Pump();
         EXPECT_EQ(s.CountLines("DataManager: Saved notes.save"), 1);
         EXPECT_EQ(s.FileNote("notes.save"), Note(2));
         EXPECT_TRUE(DataManager::Queue().empty());
     }},
    {"ObsoleteAndForeignFilesStayUnread",
     [](StoreEdgeCases& s) {
         for (const char* name : {"wave.save", "drops", "notes.txt", ".notes.save.77.0.tmp"})
             s.WriteRecord(name, Note(9));
         s.WriteRecord("notes.save", Note(1));
         s.Store().Load();
         ASSERT_EQ(s.Store().EntryCount(), 1u);
         EXPECT_EQ(s.Store().Entries[0].Key, "notes.save");
         EXPECT_EQ(FilesIn(s.dir / "Saves"),
                   (std::vector<std::string>{".notes.save.77.0.tmp", "drops", "notes.save",
                                             "notes.txt", "wave.save"}));
     }},
    {"QueuedRecordAtQuitReappears",
     [](StoreEdgeCases& s) {
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(5));
         DataManager::SaveQueue();
         s.Restart();
         EXPECT_FALSE(fs::exists(s.SavePath("notes.save")));
         s.Store().Load();
         EXPECT_EQ(s.FileNote("notes.save"), Note(5)) << "written before the folder is read";
         ASSERT_NE(NoteOf(DataManager::LoadSave(notes)), nullptr);
         EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(5));
         EXPECT_TRUE(DataManager::Queue().empty());
         EXPECT_FALSE(Preferences::Has("lost_saves"));
         s.Restart();
         EXPECT_FALSE(Preferences::Has("lost_saves")) << "gone from the preferences file too";
     }},
    {"EmptyLostSavesIsLikeNone",
     [](StoreEdgeCases& s) {
         Preferences::SetString("lost_saves", "");
         Preferences::Flush();
         s.Restart();
         s.Store().Load();
         EXPECT_EQ(ErrorLines(), 0);
         EXPECT_FALSE(Preferences::Has("lost_saves"));
     }},
    {"OverrideDropsEntriesWithoutARecord",
     [](StoreEdgeCases& s) {
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
         DataManager::OverrideEntries(
             {DataEntry("notes.save", nullptr), DataEntry("tally.save", Note(3))});
         EXPECT_FALSE(DataManager::LoadSave(notes));
         EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(3));
         EXPECT_EQ(s.Store().EntryCount(), 1u);
         EXPECT_EQ(s.loaded, 1);
         EXPECT_FALSE(fs::exists(s.SavePath("tally.save"))) << "files are the caller's SaveAll";
     }},
    {"UncompressedCloudFileIsRead",
     [](StoreEdgeCases& s) {
         const fs::path cloud = s.dir / "cloud-save";
         platform::WriteFileAtomically(
             cloud,
             platform::nrbf::Write(std::vector<DataEntry>{DataEntry("tally.save", Note(4))}));
         EXPECT_TRUE(s.Store().LoadCloudSaveFile(cloud.string()));
         EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(4));
     }},
    {"LastSavedStartsAtTheSmallestTime",
     [](StoreEdgeCases& s) {
         EXPECT_EQ(DataManager::LastSaved(), DateTimeManager::FromTicks(0));
         Preferences::SetString("lastSaved", "13/45/2024 99:00:00");
         EXPECT_EQ(DataManager::LastSaved(), DateTimeManager::FromTicks(0));
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
         s.Pump();
         const auto now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
         EXPECT_LT(std::chrono::abs(DataManager::LastSaved() - now), std::chrono::seconds(5));
     }},
    {"DeleteAllDataLeavesAnEmptyFolderAndNoQueue",
     [](StoreEdgeCases& s) {
         DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
         s.Pump();
         DataManager::Enqueue(TallyKeeper::StaticKey, Note(2));
         DataManager::SaveQueue();
         DataManager::DeleteAllData();
         EXPECT_TRUE(fs::is_directory(s.dir / "Saves"));
         EXPECT_TRUE(FilesIn(s.dir / "Saves").empty());
         EXPECT_TRUE(DataManager::Queue().empty());
         EXPECT_FALSE(Preferences::Has("lost_saves"));
         EXPECT_EQ(s.Store().EntryCount(), 0u);
         EXPECT_EQ(s.loaded, 1);
     }},
};

TEST_P(StoreEdgeCases, Holds) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(SaveStore, StoreEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---- key discovery ----------------------------------------------------------------------------

TEST_F(DataManagerTest, KeysAreTheProvidersFileKeysWithoutObsoleteOnes) {
    const auto& keys = Store().Keys;
    auto has = [&](const char* k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    EXPECT_TRUE(has("notes.save"));
    EXPECT_TRUE(has("tally.save"));
    EXPECT_FALSE(has("wave.save"));
    EXPECT_FALSE(has("../escape.save"));
    EXPECT_FALSE(has("sub/nested.save"));
    Store().Reset();
    EXPECT_EQ(CountLines("EscapingKeeper has the save key \"../escape.save\""), 2);
}

TEST(SaveKeys, FileKeys) {
    struct Case {
        const char* key;
        bool ok;
    };
    const Case cases[] = {{"idle.save", true},   {"vlad_specials", true}, {"", false},
                          {".", false},          {"..", false},           {"../x", false},
                          {"a/b", false},        {"a\\b", false},         {"x..y", false},
                          {"/etc/passwd", false}};
    for (const Case& c : cases) EXPECT_EQ(DataManager::IsFileKey(c.key), c.ok) << c.key;
    EXPECT_FALSE(DataManager::IsFileKey(std::string_view("a\0b", 3)));
}

// ---- faults -----------------------------------------------------------------------------------

// A directory where the file should go makes the write fail, as a full or broken disk would.
TEST_F(DataManagerTest, FailedWriteStaysQueuedAndIsNotReportedAsSaved) {
    fs::create_directories(SavePath("notes.save"));
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));

    EXPECT_FALSE(DataManager::SaveQueuedEntry("notes.save"));
    EXPECT_TRUE(DataManager::Queue().contains("notes.save"));
    EXPECT_FALSE(Preferences::Has("lastSaved"));
    EXPECT_EQ(play_fab::PlayFabManager::CloudSaveService()->Queue, 0);
    EXPECT_EQ(CountLines("DataManager: Saved"), 0);
    EXPECT_EQ(CountLines("<color=red>DataManager: cannot replace"), 1);

    fs::remove(SavePath("notes.save"));
    EXPECT_TRUE(DataManager::SaveQueuedEntry("notes.save"));
    EXPECT_TRUE(DataManager::Queue().empty());
    EXPECT_EQ(FileNote("notes.save"), Note(1));
    EXPECT_TRUE(Preferences::Has("lastSaved"));
    EXPECT_EQ(play_fab::PlayFabManager::CloudSaveService()->Queue, 1);
}

TEST_F(DataManagerTest, EveryWriteStampsAndRequestsAnUpload) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(2));
    DataManager::SaveAll();
    EXPECT_EQ(play_fab::PlayFabManager::CloudSaveService()->Queue, 2);
    EXPECT_EQ(FileNote("tally.save"), Note(2));
    // The record written is the entry's state at the time of the write.
    auto live = std::make_shared<NoteSave>(Note(3));
    DataManager::Enqueue(NoteKeeper::StaticKey, live);
    live->Count = 30;
    DataManager::SaveEntry("notes.save");
    EXPECT_EQ(FileNote("notes.save")->Count, 30);
}

// The pump writes the key queued first; a newer record of a queued key keeps its place.
TEST_F(DataManagerTest, NextQueuedKeyIsTheFirstQueuedAndDiscardKeepsTheEntries) {
    EXPECT_FALSE(DataManager::HasQueued());
    EXPECT_EQ(DataManager::NextQueuedKey(), std::nullopt);
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(1));
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(2));
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(3));
    EXPECT_EQ(DataManager::NextQueuedKey(), "tally.save");
    ASSERT_TRUE(DataManager::SaveQueuedEntry("tally.save"));
    EXPECT_EQ(FileNote("tally.save"), Note(3));
    EXPECT_EQ(DataManager::NextQueuedKey(), "notes.save");

    DataManager::DiscardQueue();
    EXPECT_FALSE(DataManager::HasQueued());
    EXPECT_EQ(DataManager::NextQueuedKey(), std::nullopt);
    EXPECT_EQ(Store().EntryCount(), 2u) << "the entries keep the records";
    EXPECT_FALSE(fs::exists(SavePath("notes.save")));
}

TEST_F(DataManagerTest, KeysOutsideTheListAreNeverTakenOrWritten) {
    const std::vector<std::string> foreign = {"../escape.save", "sub/nested.save", "wave.save",
                                              "stranger.save", ""};
    for (const std::string& key : foreign) DataManager::Enqueue(key, Note(1));
    EXPECT_TRUE(DataManager::Queue().empty());
    EXPECT_EQ(Store().EntryCount(), 0u);
    EXPECT_EQ(queued, 0);

    // A cloud copy may bring any key: kept in memory (and uploaded again), never written.
    std::vector<DataEntry> cloud;
    for (const std::string& key : foreign) cloud.emplace_back(key, Note(2));
    DataManager::OverrideEntries(cloud);
    for (const std::string& key : foreign) EXPECT_FALSE(DataManager::SaveEntry(key)) << key;
    DataManager::SaveAll();
    EXPECT_EQ(DataManager::Data().size(), foreign.size() - 1) << "all but the obsolete key";
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{});
}

TEST_F(DataManagerTest, LostSavesOfOtherKeysAreDropped) {
    DataManager::QueueMap lost;
    lost["../escape.save"] = Note(1);
    lost["sub/nested.save"] = Note(2);
    lost["wave.save"] = Note(3);
    lost["notes.save"] = Note(4);
    Preferences::SetString("lost_saves", platform::Base64Encode(platform::nrbf::Write(lost)));
    Store().Load();
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"Saves", "preferences.json"}));
    EXPECT_EQ(FilesIn(dir / "Saves"), (std::vector<std::string>{"notes.save"}));
    EXPECT_EQ(FileNote("notes.save"), Note(4));
    EXPECT_EQ(CountLines("is not a save key; dropped"), 3);
    EXPECT_FALSE(Preferences::Has("lost_saves"));
}

struct BadText {
    const char* name;
    std::string (*make)();
};
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> QueueStream() {
    DataManager::QueueMap q;
    q["notes.save"] = Note(1);
    return platform::nrbf::Write(q);
}

const BadText kBadLostSaves[] = {
    {"NotBase64", [] { return std::string("this is not base64!"); }},
    {"NotAStream",
     [] {
         return platform::Base64Encode(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7});
     }},
    {"TruncatedStream",
     [] {
         auto b = QueueStream();
         b.resize(b.size() / 2);
         return platform::Base64Encode(b);
     }},
    {"UnregisteredClass",
     [] {
         return platform::Base64Encode(Replace(QueueStream(), "Tests.NoteSave", "Tests.NoteSavX"));
     }},
    {"NotAMap", [] { return platform::Base64Encode(platform::nrbf::Write(Note(1))); }},
};

class BadLostSaves : public DataManagerTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadLostSaves, AreLoggedDroppedAndTheLoadGoesOn) {
    WriteRecord("tally.save", Note(7));
    Preferences::SetString("lost_saves", GetParam().make());
    Store().Load();
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(CountLines("lost saves unreadable, dropped"), 1);
    EXPECT_FALSE(Preferences::Has("lost_saves"));
    EXPECT_FALSE(fs::exists(SavePath("notes.save")));
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(7));
    EXPECT_EQ(loaded, 1);
}

INSTANTIATE_TEST_SUITE_P(SaveStore, BadLostSaves, ::testing::ValuesIn(kBadLostSaves),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct BadFile {
    const char* name;
    std::vector<uint8_t> (*make)();
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> CloudStream() {
    return platform::nrbf::Write(std::vector<DataEntry>{DataEntry("notes.save", Note(2))});
}

const BadFile kBadCloudFiles[] = {
    {"Garbage", [] { return std::vector<uint8_t>{0x1f, 0x8b, 8, 0, 1, 2, 3, 4, 5}; }},
    {"TruncatedGzip",
     [] {
         auto b = platform::GzipCompress(CloudStream());
         b.resize(b.size() - 12);
         return b;
     }},
    {"UnregisteredClass",
     [] {
         return platform::GzipCompress(Replace(CloudStream(), "Tests.NoteSave", "Tests.NoteSavX"));
     }},
    {"NotAList", [] { return platform::GzipCompress(platform::nrbf::Write(Note(1))); }},
    {"Empty", [] { return std::vector<uint8_t>{}; }},
};

class BadCloudFiles : public DataManagerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadCloudFiles, ChangeNothing) {
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(7));
    const fs::path cloud = dir / "cloud-save";
    platform::WriteFileAtomically(cloud, GetParam().make());
    EXPECT_FALSE(Store().LoadCloudSaveFile(cloud.string()));
    EXPECT_EQ(Store().EntryCount(), 1u);
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(7));
    EXPECT_EQ(CountLines("<color=red>DataManager: cloud save"), 1);
    EXPECT_EQ(loaded, 0);
}

INSTANTIATE_TEST_SUITE_P(SaveStore, BadCloudFiles, ::testing::ValuesIn(kBadCloudFiles),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(DataManagerTest, CloudFileRoundTripKeepsEveryEntry) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(2));
    const std::string cloud = (dir / "cloud-save").string();
    Store().SaveCloudSaveFile(cloud);
    const auto bytes = platform::ReadFileBytes(cloud);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x1f) << "gzip";
    Restart();
    ASSERT_TRUE(Store().LoadCloudSaveFile(cloud));
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(1));
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(2));
}

TEST_F(DataManagerTest, UnreadableFileIsKeptAsideAndNeverOverwrittenByNothing) {
    const std::vector<uint8_t> garbage{0, 1, 0, 0, 0, 0xff, 0xff};
    WriteFile("notes.save", garbage);
    WriteRecord("tally.save", Note(2));
    Store().Load();
    EXPECT_FALSE(DataManager::LoadSave(notes));
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(2));
    EXPECT_EQ(platform::ReadFileBytes(SavePath("notes.save.unreadable")), garbage);
    EXPECT_EQ(CountLines("<color=red>DataManager: notes.save is unreadable"), 1);
    DataManager::SaveAll();
    EXPECT_FALSE(fs::exists(SavePath("notes.save"))) << "a null entry writes nothing";
}

// Each write keeps the file it replaced; a damaged file then falls back to that copy with a
// warning, so the player goes on from the save before the last, not from nothing.
TEST_F(DataManagerTest, ADamagedFileFallsBackToThePreviousGoodCopy) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
    } cases[] = {
        {"truncated", [](std::vector<uint8_t> b) { return (b.resize(b.size() / 2), b); }},
        {"zero length", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
        {"random bytes",
         [](std::vector<uint8_t> b) {
             for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 97 + 13);
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "Saves");
        Restart();
        Store().Load();
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
        ASSERT_TRUE(DataManager::SaveQueuedEntry(NoteKeeper::StaticKey));
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(2));
        ASSERT_TRUE(DataManager::SaveQueuedEntry(NoteKeeper::StaticKey));
        EXPECT_EQ(FileRecord<NoteSave>("notes.save.previous"), Note(1)) << "kept by the write";
        const std::vector<uint8_t> damaged = c.damage(ReadFile("notes.save"));
        WriteFile("notes.save", damaged);
        Restart();
        Store().Load();
        ASSERT_TRUE(DataManager::LoadSave(notes));
        EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(1));
        EXPECT_EQ(platform::ReadFileBytes(SavePath("notes.save.unreadable")), damaged);
        EXPECT_EQ(CountLines("notes.save goes on from its previous copy notes.save.previous"), 1);
        // The next write keeps the good copy: the damaged file was set aside, not replaced.
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
        ASSERT_TRUE(DataManager::SaveQueuedEntry(NoteKeeper::StaticKey));
        EXPECT_EQ(FileNote("notes.save"), Note(3));
        EXPECT_EQ(FileRecord<NoteSave>("notes.save.previous"), Note(1));
    }
}

TEST_F(DataManagerTest, RestoredRecordsThatCannotBeWrittenStayQueuedAndKept) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(5));
    DataManager::SaveQueue();
    Restart();
    fs::create_directories(SavePath("notes.save"));  // the write will fail
    Store().Load();
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(5)) << "the queued record, not the file";
    EXPECT_TRUE(DataManager::Queue().contains("notes.save"));
    Restart();
    EXPECT_TRUE(Preferences::Has("lost_saves")) << "kept on disk until it is written";

    fs::remove(SavePath("notes.save"));
    Store().Load();
    EXPECT_EQ(FileNote("notes.save"), Note(5));
    EXPECT_FALSE(Preferences::Has("lost_saves"));
}

TEST_F(DataManagerTest, RestoredSavesAreNotReplayedOverNewerOnesAfterACrash) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(5));
    DataManager::SaveQueue();
    Restart();
    Store().Load();
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(6));
    Pump();
    Restart();  // a crash: nothing flushed
    Store().Load();
    EXPECT_EQ(FileNote("notes.save"), Note(6));
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(6));
}

TEST_F(DataManagerTest, LostSavesFollowTheQueueOnceKept) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(2));
    DataManager::SaveQueue();
    DataManager::SaveQueuedEntry("notes.save");
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
    DataManager::SaveQueuedEntry("notes.save");
    Restart();  // a crash with "tally.save" still queued
    Store().Load();
    EXPECT_EQ(FileNote("tally.save"), Note(2));
    EXPECT_EQ(FileNote("notes.save"), Note(3)) << "the kept copy no longer holds notes.save";
    EXPECT_FALSE(Preferences::Has("lost_saves"));
}

TEST_F(DataManagerTest, FailingFolderStopsTheLoadWithAnError) {
    platform::WriteFileAtomically(dir / "Saves", std::string_view("a file, not a folder"));
    Store().Load();
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(loaded, 0);
}

// ---- the start-up form ------------------------------------------------------------------------

class Loader : public engine::Behaviour {
  public:
    bool done = false;
    void OnStart() override { StartRoutine(Run()); }
    engine::Routine<> Run() {
        co_await DataManager::Instance()->LoadRoutine();
        done = true;
    }
};

TEST_F(DataManagerTest, LoadRoutineReadsOneFilePerFrame) {
    WriteRecord("notes.save", Note(1));
    WriteRecord("tally.save", Note(2));
    WriteRecord("foreign.txt", Note(3));
    LoadEmptyScene();
    Loader& loader = engine::Scenes::Active()->CreateObject("Loader").AddComponent<Loader>();
    int frames = 0;
    while (!loader.done && frames < 10) {
        RunFrames(1);
        ++frames;
        if (!loader.done) {
            EXPECT_EQ(loaded, 0);
        }
    }
    EXPECT_EQ(frames, 4) << "started in the first frame, then one frame per file";
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(tally)), Note(2));
}

// A crash between writing a save's temporary file and renaming it leaves the temporary
// behind; both forms of the load clear those of ended processes, so they never pile up.
TEST_F(DataManagerTest, BothLoadsRemoveTemporariesThatInterruptedWritesLeft) {
    const std::string ended = std::to_string(EndedProcessId());
    for (const bool routine : {false, true}) {
        SCOPED_TRACE(routine ? "the start-up form" : "in one frame");
        WriteRecord("notes.save", Note(1));
        for (const char* key : {"notes.save", "tally.save"})
            WriteFile("." + std::string(key) + "." + ended + ".0.tmp",
                      std::vector<uint8_t>{1, 2, 3});
        engine::Log::Clear();
        if (routine) {
            LoadEmptyScene();
            Loader& loader =
                engine::Scenes::Active()->CreateObject("Loader").AddComponent<Loader>();
            for (int i = 0; i < 10 && !loader.done; ++i) RunFrames(1);
            ASSERT_TRUE(loader.done);
        } else {
            Store().Load();
        }
        EXPECT_EQ(FilesIn(dir / "Saves"), std::vector<std::string>{"notes.save"});
        EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(1));
        EXPECT_EQ(CountLines("removed 2 temporary files of interrupted writes"), 1);
    }
}

TEST_F(DataManagerTest, RecordEnqueuedWhileLoadingIsNotReplacedByItsFile) {
    WriteRecord("notes.save", Note(1));
    WriteRecord("tally.save", Note(2));
    LoadEmptyScene();
    Loader& loader = engine::Scenes::Active()->CreateObject("Loader").AddComponent<Loader>();
    RunFrames(1);
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(9));
    while (!loader.done) RunFrames(1);
    EXPECT_EQ(*NoteOf(DataManager::LoadSave(notes)), Note(9));
}

}  // namespace
}  // namespace dusk::test
