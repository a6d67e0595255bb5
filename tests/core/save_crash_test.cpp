// A child process writing saves as fast as it can is killed outright, again and again; every save
// file must then hold a whole record, the old one or a new one, and the store must read them all.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "core/save/DataManager.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Each round forks one child and kills it once. More rounds mean more kill points, at the cost of
// up to 4 ms of sleep each plus the fork.
constexpr int kRounds = 25;
constexpr size_t kValues = 20000;  // about 80 kB a file, so a kill often lands inside a write

// Count, Text and Values all come from gen, so a record stitched together from two generations
// disagrees with itself.
NoteSave Generation(int32_t gen) {
    NoteSave n;
    n.Count = gen;
    n.Text = "generation " + std::to_string(gen);
    n.Values.assign(kValues, gen);
    return n;
}

// Whole and of one generation, or nullopt.
std::optional<int32_t> GenerationOf(const std::optional<NoteSave>& n) {
    // The size check catches a shortened list, and the text check catches a count from another
    // generation.
    if (!n || n->Values.size() != kValues || n->Text != "generation " + std::to_string(n->Count))
        return std::nullopt;
    for (int32_t v : n->Values)
        if (v != n->Count) return std::nullopt;
    return n->Count;
}

// Runs in the forked child only. It alternates the two keys, so a kill can land in either file.
[[noreturn]] void WriteUntilKilled(int readyFd, int32_t firstGen) {
    bool signalled = false;
    for (int32_t gen = firstGen; gen < firstGen + 100000; ++gen) {
        for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey}) {
            DataManager::Enqueue(key, Generation(gen));
            DataManager::SaveQueuedEntry(key);
            if (!signalled) {
                // Sent once, after the first save call has returned, so the parent's random delay
                // starts when writing is already under way.
                const char byte = 1;
                (void)!::write(readyFd, &byte, 1);
                signalled = true;
            }
        }
    }
    ::_exit(0);
}

class SaveCrashTest : public SaveStoreTest {};

TEST_F(SaveCrashTest, KilledWriterLeavesOnlyWholeRecords) {
    for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey})
        DataManager::Enqueue(key, Generation(0));
    Pump();

    // A fixed seed repeats the same sequence of delays, 0 to 3999 microseconds, though scheduling
    // still moves the exact kill point.
    std::mt19937 random(12345);
    int32_t nextGen = 1;
    int32_t newest = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Does not return, so the child never reaches the parent's kill, wait and checks
            // below.
            WriteUntilKilled(fds[1], nextGen);
        }
        ::close(fds[1]);
        char byte = 0;
        // Blocks until the child signals. The parent has closed its own write end, so a child that
        // dies early makes this return 0 instead of hanging.
        ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "the writer started";
        ::close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child first means nobody is still writing when the files are read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ran through all its generations would exit with 0 and fail here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed mid-burst";

        for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey}) {
            const auto gen = GenerationOf(FileNote(key));
            ASSERT_TRUE(gen.has_value()) << key << " holds a broken record";
            newest = std::max(newest, *gen);
        }
        // Matches the loop bound in WriteUntilKilled: round 0 may write 1 to 100000, round 1
        // starts at 100001, so no two rounds share a generation.
        nextGen += 100000;
    }
    EXPECT_GT(newest, 0) << "the writers got some records to disk";

    Restart();
    Store().Load();
    EXPECT_EQ(CountLines("unreadable"), 0);
    for (const char* key : {NoteKeeper::StaticKey, TallyKeeper::StaticKey}) {
        const DataEntry* entry = nullptr;
        for (const DataEntry& e : Store().Entries)
            if (e.Key == key) entry = &e;
        ASSERT_NE(entry, nullptr) << key;
        ASSERT_TRUE(entry->Data.Is<NoteSave>()) << key;
        EXPECT_TRUE(GenerationOf(*entry->Data.Get<NoteSave>()).has_value()) << key;
    }
}

}  // namespace
}  // namespace dusk::test
