// The connectivity watchdog probes what the game talks to: nothing for the local services, the
// remote configuration's address otherwise.
#include <string>

#include "engine/SceneObject.h"
#include "online/ConnectionController.h"
#include "tests/core/LoopbackHttpServer.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

// What the remote configuration's address leads to during the run; LocalServices leaves the fake's
// address untouched.
enum class Target { LocalServices, AnsweringServer, ClosedPort };

struct ProbeCase {
    const char* name;
    Target target;
    // Run at 60 frames per second: 0.5 gives 30 frames, and 0 gives none, so that case checks the
    // state right after activation.
    double seconds;
    bool connected;
    int failures;
    bool viewShown;
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class ConnectionTest : public StartupTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ConnectionTest, ReportsWhatItsProbesFind) {
    const ProbeCase& c = GetParam();
    // Started in every case, even where it is not the target, so that the last check can also
    // prove that no probe reached it. A 404 is still an answer and counts as a connection.
    LoopbackHttpServer server([](const std::string&) { return HttpAnswer{404, "none here"}; });
    if (c.target == Target::AnsweringServer) remote->address = server.address() + "/config";
    if (c.target == Target::ClosedPort) remote->address = LoopbackHttpServer::ClosedAddress();

    engine::Scene& scene = LoadEmptyScene();
    engine::SceneObject& o = scene.CreateObject("ConnectionController");
    // Kept inactive until the view is bound, so the controller is not enabled half wired.
    o.SetActive(false);
    auto& controller = o.AddComponent<ConnectionController>();
    engine::SceneObject& view = o.CreateChild("ConnectionView");
    // Hidden at the start, so a view that shows at the end was opened by the controller.
    view.SetActive(false);
    controller.connectionView = view;
    o.SetActive(true);
    RunFrames(static_cast<int>(c.seconds * 60));

    EXPECT_EQ(controller.isConnected(), c.connected);
    EXPECT_EQ(controller.failures(), c.failures);
    EXPECT_EQ(view.activeSelf(), c.viewShown);
    EXPECT_EQ(CountLines("[internetConnectivity] No internet connection (3)"), c.viewShown ? 1 : 0);
    EXPECT_EQ(server.requests() > 0, c.target == Target::AnsweringServer);
}

// With the port closed, 15 seconds give two failures: already disconnected, but the view stays
// hidden. By 25 seconds the third failure shows the view and logs its line once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionTest,
    ::testing::Values(
        ProbeCase{"LocalServicesNeedNoNetwork", Target::LocalServices, 0, true, 0, false},
        ProbeCase{"AnyAnswerCounts", Target::AnsweringServer, 0.5, true, 0, false},
        ProbeCase{"TwoFailuresAreTolerated", Target::ClosedPort, 15, false, 2, false},
        ProbeCase{"TheThirdFailureShowsTheView", Target::ClosedPort, 25, false, 3, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
