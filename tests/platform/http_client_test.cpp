// The HTTP client against a loopback server: an answer of any status is an answer; no answer
// (nothing listening, too slow) is a connection error; PUT carries its body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/remote/HttpGet.h"
#include "tests/core/LoopbackHttpServer.h"

namespace dusk::test {
namespace {

using platform::HttpResultKind;

// Where a request goes: a path the loopback server knows, one it doesn't, an address nobody
// listens on, or a path answered too late.
enum class Target { Ok, NotFound, Refused, TooSlow };
// One request and the result it must give. A status of 0 goes with a connection error, since no
// answer arrived to carry one.
struct HttpCase {
    const char* name;
    Target target;
    bool put;
    HttpResultKind kind;
    long status;
};
void PrintTo(const HttpCase& c, std::ostream* os) { *os << c.name; }

class HttpClientTest : public ::testing::TestWithParam<HttpCase> {};

TEST_P(HttpClientTest, TellsAnswersFromConnectionErrors) {
    const HttpCase& c = GetParam();
    // The third value holds back the /slow answer well beyond the half-second timeout set below,
    // so the client gives up first.
    LoopbackHttpServer server([](const std::string& path) {
        if (path == "/slow") return HttpAnswer{200, "late", 1500};
        if (path == "/file") return HttpAnswer{200, "content"};
        return HttpAnswer{404, "none here"};
    });
    std::string address = server.address();
    switch (c.target) {
        case Target::Ok:
            address += "/file";
            break;
        case Target::NotFound:
            address += "/missing";
            break;
        case Target::Refused:
            // Replaces the whole address instead of adding a path, because the server above is
            // listening and would answer.
            address = LoopbackHttpServer::ClosedAddress();
            break;
        case Target::TooSlow:
            address += "/slow";
            break;
    }
    const platform::HttpOptions options{.timeoutSeconds = 0.5};
    const std::vector<uint8_t> body{1, 2, 3};
    const platform::HttpResult r =
        c.put ? platform::HttpPut(address, body, options) : platform::HttpGet(address, options);
    EXPECT_EQ(r.kind, c.kind) << r.error;
    EXPECT_EQ(r.status, c.status);
    // Error text and kind must agree: a 404 counts as an answer and so leaves the error empty,
    // while a refused or timed-out request must explain itself.
    EXPECT_EQ(r.error.empty(), c.kind == HttpResultKind::Answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientTest,
    ::testing::Values(
        HttpCase{"GetOk", Target::Ok, false, HttpResultKind::Answer, 200},
        HttpCase{"PutOk", Target::Ok, true, HttpResultKind::Answer, 200},
        HttpCase{"NotFoundIsAnAnswer", Target::NotFound, false, HttpResultKind::Answer, 404},
        HttpCase{"Refused", Target::Refused, false, HttpResultKind::ConnectionError, 0},
        HttpCase{"TimeOut", Target::TooSlow, false, HttpResultKind::ConnectionError, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HttpClient, HttpsOnlyRefusesPlainHttpWithoutSending) {
    LoopbackHttpServer server([](const std::string&) { return HttpAnswer{200, "x"}; });
    const auto r = platform::HttpGet(server.address() + "/file", {.httpsOnly = true});
    EXPECT_EQ(r.kind, HttpResultKind::Other);
    // The request count tells a refusal made before connecting from one made after an exchange.
    // The server would have answered 200.
    EXPECT_EQ(server.requests(), 0);
}

}  // namespace
}  // namespace dusk::test
