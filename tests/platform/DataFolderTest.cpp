#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/DataFolder.h"
#include "platform/FormatError.h"
#include "platform/Preferences.h"
#include "tests/support/DataDirTest.h"
#include "tests/support/EndedProcess.h"

namespace dusk::platform {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public test::DataDirTest {
  protected:
    static std::string Text(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

struct Env {
    const char* name;
    std::optional<std::string> old;
    Env(const char* n, const char* value) : name(n) {
        if (const char* v = std::getenv(n)) old = v;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~Env() {
        if (old)
            setenv(name, old->c_str(), 1);
        else
            unsetenv(name);
    }
};

TEST_F(DataFolderTest, RootFollowsTheOverrideThenXdgThenHome) {
    EXPECT_EQ(DataFolder::Root(), root_);
    engine::Application::dataDirOverride.clear();
    Env home("HOME", "/home/player");
    const std::pair<const char*, const char*> cases[] = {
        {"/xdg/data", "/xdg/data/duskbinder"},
        {"relative/data", "/home/player/.local/share/duskbinder"},
        {nullptr, "/home/player/.local/share/duskbinder"},
    };
    for (auto [xdg, want] : cases) {
        Env e("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Root(), fs::path(want)) << (xdg ? xdg : "unset");
    }
}

TEST_F(DataFolderTest, PathsStayInsideTheFolder) {
    EXPECT_EQ(DataFolder::PathOf("Saves/idle.save"), root_ / "Saves/idle.save");
    for (const char* bad : {"/etc/passwd", "../outside", "Saves/../../x"})
        EXPECT_THROW(DataFolder::PathOf(bad), std::invalid_argument) << bad;
}

// Whether or not the writes wait for the disk (a throwaway folder's do not), they replace the
// file whole and leave nothing beside it.
TEST_F(DataFolderTest, WholeFileWritesReplaceAtomically) {
    struct Restore {
        ~Restore() { SetWaitForDisk(true); }
    } restore;
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "waiting for the disk" : "not waiting");
        SetWaitForDisk(wait);
        fs::path file = DataFolder::PathOf("Saves/idle.save");
        WriteFileAtomically(file, std::string_view("first"));
        WriteFileAtomically(file, std::string_view("second"));
        EXPECT_EQ(Text(file), "second");
        EXPECT_EQ(ReadFileBytes(file), (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
        size_t files = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(file.parent_path())) ++files;
        EXPECT_EQ(files, 1u);  // no temporary left behind
        // A target that cannot be replaced (a folder) fails and leaves it as it was.
        fs::create_directories(root_ / "blocked");
        EXPECT_THROW(WriteFileAtomically(root_ / "blocked", std::string_view("x")),
                     std::system_error);
        EXPECT_TRUE(fs::is_directory(root_ / "blocked"));
        EXPECT_THROW(ReadFileBytes(root_ / "missing"), std::system_error);
        EXPECT_THROW(ReadFileBytes(file, 3), FormatError);
    }
}

TEST_F(DataFolderTest, PreferencesKeepTypedValuesAcrossARestart) {
    Preferences::SetString("lost_saves", "QUJD");
    Preferences::SetInt("gamePaused", 1);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("gone", "x");
    Preferences::Delete("gone");
    EXPECT_TRUE(Preferences::Flush());
    engine::RunProcessResets();  // as a new process would find it
    EXPECT_EQ(Preferences::GetString("lost_saves"), "QUJD");
    EXPECT_EQ(Preferences::GetInt("gamePaused"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Preferences::GetInt("lost_saves", -1), -1);  // another type gives the fallback
    EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
}

// A flush after setting only values the file holds (or changing one and changing it back)
// writes nothing (no new file replaces it,
// so nothing waits on the disk); a value that differs, even in a float's sign of zero or in its
// type, is written.
TEST_F(DataFolderTest, PreferencesSetToTheValuesHeldFlushNothing) {
    Preferences::SetString("name", "Mora");
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("volume", 0.0f);
    ASSERT_TRUE(Preferences::Flush());
    const auto inode = [] {
        struct stat st {};
        return ::stat(Preferences::FilePath().c_str(), &st) == 0 ? st.st_ino : 0;
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        bool written;
    };
    const std::vector<Case> cases = {
        {"the same string", [] { Preferences::SetString("name", "Mora"); }, false},
        {"the same int", [] { Preferences::SetInt("level", 3); }, false},
        {"the same float", [] { Preferences::SetFloat("volume", 0.0f); }, false},
        {"another string", [] { Preferences::SetString("name", "Vey"); }, true},
        {"minus zero", [] { Preferences::SetFloat("volume", -0.0f); }, true},
        {"another type", [] { Preferences::SetFloat("level", 3.0f); }, true},
        {"a new key", [] { Preferences::SetInt("fresh", 0); }, true},
        {"changed and changed back",
         [] {
             Preferences::SetString("name", "Zed");
             Preferences::SetString("name", "Vey");
         },
         false},
        {"deleted and set again",
         [] {
             Preferences::Delete("fresh");
             Preferences::SetInt("fresh", 0);
         },
         false},
        {"deleted", [] { Preferences::Delete("fresh"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = inode();
        ASSERT_NE(before, 0u);
        c.set();
        ASSERT_TRUE(Preferences::Flush());
        EXPECT_EQ(inode() != before, c.written);
    }
    engine::RunProcessResets();
    EXPECT_EQ(Preferences::GetString("name"), "Vey");
    EXPECT_EQ(std::signbit(Preferences::GetFloat("volume")), true);
    EXPECT_EQ(Preferences::GetFloat("level"), 3.0f);
}

TEST_F(DataFolderTest, UnflushedPreferencesAreLostAndCorruptFilesReadAsEmpty) {
    Preferences::SetInt("a", 1);
    engine::RunProcessResets();
    EXPECT_FALSE(Preferences::Has("a"));
    WriteFileAtomically(Preferences::FilePath(), std::string_view("{\"a\": 1,"));
    engine::RunProcessResets();
    EXPECT_FALSE(Preferences::Has("a"));
    auto lines = engine::Log::Recent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
    EXPECT_NE(lines.back().text.find("preferences.json is unreadable"), std::string::npos);
    Preferences::SetInt("b", 2);
    EXPECT_TRUE(Preferences::Flush());
    engine::RunProcessResets();
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

struct BrokenPreferences {
    const char* name;
    std::string content;
};

void PrintTo(const BrokenPreferences& b, std::ostream* os) { *os << b.name; }

class BrokenPreferencesTest : public DataFolderTest,
                              public testing::WithParamInterface<BrokenPreferences> {};

// A broken file may still hold queued saves ("lost_saves"): it is kept aside before the store
// starts empty, and the next flush does not overwrite it.
TEST_P(BrokenPreferencesTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& content = GetParam().content;
    fs::create_directories(root_);
    std::ofstream(Preferences::FilePath(), std::ios::binary) << content;
    EXPECT_FALSE(Preferences::Has("lost_saves"));
    const fs::path aside = root_ / "preferences.json.unreadable";
    EXPECT_EQ(Text(aside), content);
    auto lines = engine::Log::Recent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
    EXPECT_NE(lines.back().text.find("kept as preferences.json.unreadable"), std::string::npos)
        << lines.back().text;

    Preferences::SetInt("b", 2);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Text(aside), content);
    engine::RunProcessResets();
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

// A parameterised test's name holds a "/": its folder must still be one the tear-down removes
// whole, not a folder inside another that stays behind empty.
TEST_P(BrokenPreferencesTest, ItsDataFolderLiesInTheTemporaryFolderItself) {
    EXPECT_EQ(root_.parent_path(), fs::temp_directory_path()) << root_;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPreferencesTest,
    testing::Values(BrokenPreferences{"Truncated", R"({"lost_saves": "QUJD", "a": 1,)"},
                    BrokenPreferences{"NotAnObject", R"(["lost_saves", "QUJD"])"},
                    BrokenPreferences{"NotText", std::string("\x00\xff\x13{", 4)}),
    [](const auto& param) { return std::string(param.param.name); });

// A crash between writing a temporary file and renaming it leaves the temporary behind: such
// files of ended processes are removed, everything else stays.
TEST_F(DataFolderTest, StaleTemporariesOfEndedWritersAreRemoved) {
    const std::string ended = std::to_string(test::EndedProcessId());
    const std::string mine = std::to_string(::getpid());
    const std::string running = std::to_string(::getppid());
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {".idle.save." + ended + ".0.tmp", true},
        {".settings.save." + ended + ".17.tmp", true},
        {".idle.save." + mine + ".3.tmp", false},  // a write of this process, still going
        {".idle.save." + running + ".3.tmp", false},
        {"idle.save", false},
        {"idle.save.unreadable", false},
        {".idle.save.tmp", false},
        {".idle.save." + ended + ".tmp", false},
        {".idle.save.x" + ended + ".0.tmp", false},
        {"idle.save." + ended + ".0.tmp", false},
        {".idle.save." + ended + ".0.tmp.bak", false},
    };
    const fs::path folder = root_ / "Saves";
    fs::create_directories(folder / ("." + ended + ".0.tmp"));  // a folder is never removed
    for (const auto& f : files) std::ofstream(folder / f.name) << "x";
    EXPECT_EQ(RemoveStaleTemporaries(folder), 2u);
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::exists(folder / ("." + ended + ".0.tmp")));
    EXPECT_EQ(RemoveStaleTemporaries(root_ / "missing"), 0u);
}

TEST_F(DataFolderTest, PreferencesClearAnInterruptedFlushAtLoad) {
    fs::create_directories(root_);
    const fs::path stale =
        root_ / (".preferences.json." + std::to_string(test::EndedProcessId()) + ".0.tmp");
    std::ofstream(stale) << R"({"half": )";
    WriteFileAtomically(Preferences::FilePath(), std::string_view(R"({"a": 1})"));
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(stale));
}

}  // namespace
}  // namespace dusk::platform
