// The savedump tool as a maintainer runs it, on streams the reference formatter wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

namespace dusk::platform {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int code = -1;
    std::string out, err;
};

ToolRun Savedump(const std::string& args) {
    fs::path tool =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/savedump/savedump";
    fs::path err = fs::temp_directory_path() / fmt::format("savedump-{}.err", ::getpid());
    ToolRun r;
    FILE* p = popen(fmt::format("'{}' {} 2>'{}'", tool.string(), args, err.string()).c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FILE* e = fopen(err.c_str(), "r");
    if (e) {
        for (size_t n; (n = fread(buf.data(), 1, buf.size(), e)) > 0;) r.err.append(buf.data(), n);
        fclose(e);
    }
    fs::remove(err);
    return r;
}

std::string Fixture(const char* name) {
    return fmt::format("'{}/nrbf/{}'", DUSK_FIXTURES_DIR, name);
}

TEST(Savedump, PrintsStreamsOfClassesItDoesNotKnow) {
    const std::pair<std::string, const char*> cases[] = {
        {Fixture("inventory.bin"), "\"class\": \"Quillmoss.Viri.Inventory.ItemStat\""},
        {"--base64 " + Fixture("queue.b64"), "\"value\": \"inventory.save\""},
        {"--gzip " + Fixture("cloud.gz"), "\"class\": \"DataEntry\""},
        {Fixture("identity.bin"), "\"ref\": "},
    };
    for (const auto& [args, shows] : cases) {
        ToolRun r = Savedump(args);
        EXPECT_EQ(r.code, 0) << args << r.err;
        EXPECT_NE(r.out.find(shows), std::string::npos) << args;
    }
}

TEST(Savedump, ABadStreamGivesOneLineAndCodeOne) {
    for (std::string args : {Fixture("cloud.gz"), "--gzip " + Fixture("cloud.bin"),
                             "--base64 " + Fixture("cloud.bin"), Fixture("missing.bin")}) {
        ToolRun r = Savedump(args);
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_TRUE(r.err.starts_with("savedump: ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace dusk::platform
