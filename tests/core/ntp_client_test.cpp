// The NTP packet rules: the request's layout, and which datagrams count as its answer.
#include "platform/net/NtpClient.h"

#include <gtest/gtest.h>

#include "tests/core/LoopbackNtpServer.h"

namespace dusk::platform {
namespace {

using test::AnswerSpec;
using test::Bytes;

TEST(NtpRequest, IsAVersion4ClientPacketCarryingItsTransmitTime) {
    const NtpPacket p = MakeNtpRequest({0x01020304, 0xa0b0c0d0});
    EXPECT_EQ(p[0], 0x23);
    for (size_t i = 1; i < 40; ++i) EXPECT_EQ(p[i], 0) << "byte " << i;
    const uint8_t transmit[] = {1, 2, 3, 4, 0xa0, 0xb0, 0xc0, 0xd0};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(p[40 + i], transmit[i]) << "byte " << 40 + i;
}

TEST(NtpAnswer, OnlyAGenuineServerAnswerToOurRequestCounts) {
    const NtpTimestamp sent{0x11223344, 0x55667788};
    const NtpPacket req = MakeNtpRequest(sent);
    const Bytes request(req.begin(), req.end());
    const NtpTimestamp time{3918000000u, 0x80000000u};
    struct Case {
        const char* name;
        AnswerSpec spec;
        bool accepted;
    };
    const Case cases[] = {
        {"server answer", {.transmit = time}, true},
        {"stratum 1", {.transmit = time, .stratum = 1}, true},
        {"stratum 15", {.transmit = time, .stratum = 15}, true},
        {"longer datagram (extension fields)", {.transmit = time, .size = 68}, true},
        {"stratum 0 is a refusal", {.transmit = time, .stratum = 0}, false},
        {"stratum 16 is unsynchronised", {.transmit = time, .stratum = 16}, false},
        {"client mode", {.transmit = time, .mode = 3}, false},
        {"broadcast mode", {.transmit = time, .mode = 5}, false},
        {"origin not ours", {.transmit = time, .echoOrigin = false}, false},
        {"47 bytes", {.transmit = time, .size = 47}, false},
        {"empty", {.transmit = time, .size = 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes answer = test::MakeAnswer(request, c.spec);
        const auto got = ReadNtpAnswer(answer, sent);
        ASSERT_EQ(got.has_value(), c.accepted);
        if (got) {
            EXPECT_EQ(*got, time);
        }
    }
}

}  // namespace
}  // namespace dusk::platform
