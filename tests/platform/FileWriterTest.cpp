// The writer thread: whole-file writes in the order handed over, each result reported, a failed
// write changing nothing and stopping nothing after it.
#include "platform/FileWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace dusk::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Text(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Write {
    const char* file;  // below the test's folder; "wall/..." lies under a plain file
    const char* text;
};

struct Case {
    const char* name;
    std::vector<Write> writes;
    std::vector<bool> ok;                   // per write, in the order handed over
    std::map<std::string, std::string> on;  // what each file holds afterwards
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class FileWriterTest : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dusk-writer-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "wall") << "a file where a folder should be";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(FileWriterTest, WritesInOrderAndReportsEach) {
    const Case& c = GetParam();
    FileWriter writer;
    std::vector<uint64_t> tickets;
    for (const Write& w : c.writes) tickets.push_back(writer.Submit(root / w.file, Bytes(w.text)));
    for (size_t i = 1; i < tickets.size(); ++i) EXPECT_GT(tickets[i], tickets[i - 1]);

    ASSERT_TRUE(writer.WaitIdle(10s));
    EXPECT_EQ(writer.Unfinished(), 0u);
    const std::vector<FileWriter::Result> results = writer.TakeResults();
    ASSERT_EQ(results.size(), c.writes.size());
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(c.writes[i].file);
        EXPECT_EQ(results[i].ticket, tickets[i]) << "results come in the order handed over";
        EXPECT_EQ(results[i].path, root / c.writes[i].file);
        EXPECT_EQ(results[i].ok(), c.ok[i]) << results[i].error;
    }
    for (const auto& [file, text] : c.on) EXPECT_EQ(Text(root / file), text) << file;
    EXPECT_EQ(Text(root / "wall"), "a file where a folder should be");
    EXPECT_TRUE(writer.TakeResults().empty()) << "each result is taken once";
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FileWriterTest,
    testing::Values(Case{"OneWrite", {{"a", "one"}}, {true}, {{"a", "one"}}},
                    Case{"OneFileManyTimesKeepsTheLast",
                         {{"a", "1"}, {"a", "2"}, {"a", "3"}, {"a", "4"}},
                         {true, true, true, true},
                         {{"a", "4"}}},
                    Case{"ManyFiles",
                         {{"a", "1"}, {"Saves/b", "2"}, {"a", "3"}, {"Saves/c", "4"}},
                         {true, true, true, true},
                         {{"a", "3"}, {"Saves/b", "2"}, {"Saves/c", "4"}}},
                    Case{"AFailureStopsNothingAfterIt",
                         {{"a", "1"}, {"wall/x", "lost"}, {"a", "2"}},
                         {true, false, true},
                         {{"a", "2"}}},
                    Case{"AFailureLeavesTheOldFile",
                         {{"a", "old"}, {"a/inside", "x"}, {"wall/a", "lost"}},
                         {true, false, false},
                         {{"a", "old"}}}),
    [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(FileWriterIdle, AWriterWithNothingToDoIsIdle) {
    FileWriter writer;
    EXPECT_TRUE(writer.WaitIdle(0ms));
    EXPECT_EQ(writer.Unfinished(), 0u);
    EXPECT_TRUE(writer.TakeResults().empty());
}

// The parent's thread does not exist in a forked child: the child's writes need its own.
TEST(FileWriterShared, AForkedChildWritesWithAWriterOfItsOwn) {
    const fs::path root = fs::temp_directory_path() / ("dusk-fork-" + std::to_string(::getpid()));
    fs::remove_all(root);
    FileWriter& parent = FileWriter::Shared();
    parent.Submit(root / "parent", Bytes("p"));
    ASSERT_TRUE(parent.WaitIdle(10s));
    parent.TakeResults();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileWriter& own = FileWriter::Shared();
        own.Submit(root / "child", Bytes("c"));
        const bool done = own.WaitIdle(10s);
        const auto results = own.TakeResults();
        ::_exit(done && results.size() == 1 && results[0].ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's write finished";
    EXPECT_EQ(Text(root / "child"), "c");
    EXPECT_EQ(&FileWriter::Shared(), &parent) << "the parent keeps its writer";
    fs::remove_all(root);
}

}  // namespace
}  // namespace dusk::platform
