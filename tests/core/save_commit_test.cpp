// Several saves written as one change: a kill at any step of it leaves, after the next start,
// all of them old or all of them new; a damaged journal changes nothing and is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using Step = DataManager::CommitStep;

class SaveCommitTest : public SaveStoreTest {
  protected:
    void TearDown() override {
        DataManager::CommitCut = nullptr;
        SaveStoreTest::TearDown();
    }
    // Both keys on disk at `count`.
    void OnDisk(int32_t count) {
        Store().Load();
        for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey})
            DataManager::Enqueue(key, Note(count));
        Pump();
    }
    bool CommitBoth(int32_t count) {
        for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey})
            DataManager::Enqueue(key, Note(count));
        return DataManager::CommitTogether({NoteKeeper::StaticKey, TallyKeeper::StaticKey});
    }
    // What a commit may leave in the saves folder besides the saves and their copies.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "Saves")) {
            const std::string name = e.path().filename().string();
            if (name.find("commit") != std::string::npos) names.push_back(name);
        }
        return names;
    }
};

TEST_F(SaveCommitTest, AKillAtAnyStepLeavesAllOldOrAllNewAfterTheStart) {
    struct Case {
        const char* name;
        std::optional<Step> cut;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"before the journal", Step::TemporariesWritten, 1},
        {"after the journal", Step::JournalWritten, 2},
        {"between the renames", Step::OneRenamed, 2},
        {"before the journal is removed", Step::AllRenamed, 2},
        {"not killed", std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OnDisk(1);
        DataManager::CommitCut = [&](Step step) { return step == c.cut; };
        EXPECT_EQ(CommitBoth(2), !c.cut);
        DataManager::CommitCut = nullptr;
        Restart();
        Store().Load();
        for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey})
            EXPECT_EQ(FileNote(key), Note(c.expected)) << key;
        const NoteSave* loaded = DataManager::LoadSave(NoteKeeper{}).Get<NoteSave>();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(*loaded, Note(c.expected));
        EXPECT_TRUE(Leftovers().empty());
        EXPECT_FALSE(DataManager::HasQueued());
    }
}

TEST_F(SaveCommitTest, ACommitWritesTheSameBytesAsASingleSaveAndEmptiesTheQueue) {
    OnDisk(1);
    const std::vector<uint8_t> single = ReadFile(NoteKeeper::StaticKey);
    ASSERT_TRUE(CommitBoth(1));
    EXPECT_EQ(ReadFile(NoteKeeper::StaticKey), single);
    EXPECT_FALSE(DataManager::HasQueued());
    EXPECT_EQ(CountLines("Saved tally.save"), 2);
    // The replaced file is kept beside the save, as a single write keeps it.
    ASSERT_TRUE(CommitBoth(2));
    EXPECT_EQ(platform::ReadFileBytes(dir / "Saves" / "notes.save.previous"), single);
}

TEST_F(SaveCommitTest, ADamagedJournalChangesNothingAndIsKeptAside) {
    const std::vector<std::string> journals = {
        "garbage",
        "saves commit 1\nnotes.save\n",                   // no last line
        "saves commit 1\nnotes.save\ntally.save\nen",     // cut inside it
        "saves commit 1\n../notes.save\nend\n",           // not a save key
        "saves commit 1\nnotes.save\nnotes.save\nend\n",  // twice
        "saves commit 2\nnotes.save\ntally.save\nend\n",  // another form
        "saves commit 1\nnotes.save\ntally.save\nend\n",  // a damaged record, below
    };
    for (const std::string& text : journals) {
        SCOPED_TRACE(text);
        TearDown();
        SetUp();
        OnDisk(1);
        DataManager::CommitCut = [](Step step) { return step == Step::JournalWritten; };
        ASSERT_FALSE(CommitBoth(2));
        DataManager::CommitCut = nullptr;
        platform::WriteFileAtomically(dir / "Saves" / "commit.journal", text);
        if (&text == &journals.back())
            platform::WriteFileAtomically(dir / "Saves" / "tally.save.commit",
                                          std::string_view("not a record"));
        Restart();
        Store().Load();
        EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(1));
        EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(1));
        EXPECT_EQ(CountLines("the commit journal is unreadable"), 1);
        EXPECT_TRUE(fs::exists(dir / "Saves" / "commit.journal.unreadable"));
        EXPECT_TRUE(fs::exists(dir / "Saves" / "notes.save.commit.unreadable"));
        // The next change goes through as usual.
        EXPECT_TRUE(CommitBoth(3));
        EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(3));
    }
}

TEST_F(SaveCommitTest, AFinishedJournalIsNotUndoneByOlderLostSaves) {
    OnDisk(1);
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(5));
    DataManager::SaveQueue();  // kept in the preferences before the commit
    DataManager::CommitCut = [](Step step) { return step == Step::OneRenamed; };
    ASSERT_FALSE(CommitBoth(6));
    DataManager::CommitCut = nullptr;
    Restart();
    Store().Load();
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(6));
    EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(6));
}

TEST_F(SaveCommitTest, AWriteAfterACutCommitFinishesItFirst) {
    OnDisk(1);
    DataManager::CommitCut = [](Step step) { return step == Step::OneRenamed; };
    ASSERT_FALSE(CommitBoth(2));
    DataManager::CommitCut = nullptr;
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
    ASSERT_TRUE(DataManager::SaveQueuedEntry(NoteKeeper::StaticKey));
    Restart();
    Store().Load();
    // The journal was finished before the newer write, so the start does not roll it back.
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(3));
    EXPECT_EQ(FileNote(TallyKeeper::StaticKey), Note(2));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveCommitTest, KeysOutsideTheListAreRefusedAndNothingIsWritten) {
    OnDisk(1);
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(2));
    EXPECT_FALSE(DataManager::CommitTogether({NoteKeeper::StaticKey, "../escape.save"}));
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(1));
    EXPECT_TRUE(DataManager::HasQueued());
    EXPECT_TRUE(Leftovers().empty());
}

}  // namespace
}  // namespace dusk::test
