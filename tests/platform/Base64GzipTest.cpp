#include <gtest/gtest.h>

#include "platform/Base64.h"
#include "platform/Gzip.h"

namespace dusk::platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain));
    }
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy "), Bytes("foobar"));
}

TEST(Base64, RefusesMalformedText) {
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zm8=", "Zm=v"})
        EXPECT_THROW(Base64Decode(bad), FormatError) << bad;
}

TEST(Gzip, RoundTripsAndReadsConcatenatedMembers) {
    std::vector<uint8_t> data(100000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 % 251);
    auto z = GzipCompress(data);
    EXPECT_EQ(z[0], 0x1f);
    EXPECT_EQ(z[1], 0x8b);
    EXPECT_EQ(GzipDecompress(z), data);
    auto two = GzipCompress(Bytes("ab"));
    auto more = GzipCompress(Bytes("cd"));
    two.insert(two.end(), more.begin(), more.end());
    EXPECT_EQ(GzipDecompress(two), Bytes("abcd"));
    EXPECT_EQ(GzipDecompress(GzipCompress({})), std::vector<uint8_t>{});
}

TEST(Gzip, ReadsPlainDataWhenItIsNotGzip) {
    auto read = [](std::span<const uint8_t> b) {
        if (b.empty() || b[0] != 'R') throw FormatError("not a record");
        return std::string(b.begin(), b.end());
    };
    EXPECT_EQ(ReadGzipOrPlain(GzipCompress(Bytes("Rzip")), read), "Rzip");
    EXPECT_EQ(ReadGzipOrPlain(Bytes("Rplain"), read), "Rplain");
    // Gzip whose content is not a record is read again as it is, and fails as that.
    EXPECT_THROW(ReadGzipOrPlain(GzipCompress(Bytes("junk")), read), FormatError);
}

}  // namespace
}  // namespace dusk::platform
