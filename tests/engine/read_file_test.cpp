/*
 * Writes files of known content into a temporary folder and reads each back through
 * detail::ReadWholeFile, which must give the exact bytes, or nullopt for a missing file or a
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/detail/ReadFile.h"

namespace dusk::engine {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, GivesEveryByteOrNothing) {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("read_file_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string big(200'000, '\0');
    // The low byte of i * 7 takes all 256 values, as 7 is odd, so NULs and line ends occur too.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // written when set
    };
    const Case cases[] = {
        {"small.json", std::string("{\"a\": 1}\n")},
        {"empty.json", std::string()},
        {"binary", std::string("a\0b\r\n", 5)},
        {"big", big},
        {"missing.json", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary, closed at the end of this statement and so before the read
        // below.
        if (c.bytes) std::ofstream(dir / c.name, std::ios::binary) << *c.bytes;
        EXPECT_EQ(detail::ReadWholeFile(dir / c.name), c.bytes);
    }
    EXPECT_EQ(detail::ReadWholeFile(dir), std::nullopt);  // a folder
    // A file whose size is not known up front is read to its end.
    const std::optional<std::string> status = detail::ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Pid:"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dusk::engine
