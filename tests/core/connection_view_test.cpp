// The connection dialog and the watchdog around it: a failure run that ends before the third
// probe, the retry's five probes, and the message for the scene it shows in.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "online/ConnectionController.h"
#include "online/ConnectionView.h"
#include "tests/core/LoopbackHttpServer.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

class ConnectionDialogTest : public StartupTest {
  protected:
    // A watchdog with its dialog in a scene of build index `index`.
    void Build(int index) {
        engine::Scenes::Register(index, "Test", [](engine::Scene&) {});
        engine::Scenes::Load(index);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("ConnectionController");
        o.SetActive(false);
        controller = &o.AddComponent<ConnectionController>();
        engine::SceneObject& window = o.CreateChild("ConnectionView");
        window.SetActive(false);
        view = &window.AddComponent<ConnectionView>();
        view->controller = *controller;
        view->textTMP = window.CreateChild("Text").AddComponent<engine::ui::Label>();
        engine::SceneObject& retry = window.CreateChild("Retry");
        engine::SceneObject& busy = window.CreateChild("Loading");
        view->retryBtn = retry;
        view->loadingObj = busy;
        controller->connectionView = window;
        o.SetActive(true);
    }
    engine::SceneObject& Window() const { return *controller->connectionView; }
    static int Probes() { return CountLines("No internet connection ("); }

    LoopbackHttpServer server{[](const std::string&) { return HttpAnswer{503, "busy"}; }};
    ConnectionController* controller = nullptr;
    ConnectionView* view = nullptr;
};

TEST_F(ConnectionDialogTest, TwoFailuresThenAnAnswerNeverShowTheDialog) {
    remote->address = LoopbackHttpServer::ClosedAddress();
    Build(3);
    RunFrames(15 * 60);
    EXPECT_EQ(controller->failures(), 2);
    remote->address = server.address() + "/config";
    RunFrames(10 * 60);
    EXPECT_TRUE(controller->isConnected()) << "an error status is an answer";
    EXPECT_EQ(controller->failures(), 0);
    EXPECT_FALSE(Window().activeSelf());
}

TEST_F(ConnectionDialogTest, RetryWhileOfflineProbesFiveTimesAndOffersRetryAgain) {
    remote->address = LoopbackHttpServer::ClosedAddress();
    Build(3);
    RunFrames(21 * 60);
    ASSERT_TRUE(Window().activeSelf());
    const int before = Probes();
    view->Retry();
    EXPECT_FALSE(view->retryBtn->activeSelf());
    EXPECT_TRUE(view->loadingObj->activeSelf());
    RunFrames(6 * 60);
    EXPECT_EQ(Probes() - before, 5);
    EXPECT_TRUE(view->retryBtn->activeSelf());
    EXPECT_FALSE(view->loadingObj->activeSelf());
    EXPECT_TRUE(Window().activeSelf()) << "the dialog stays";

    // Back online, a retry closes it by itself.
    remote->address = server.address() + "/config";
    view->Retry();
    RunFrames(30);
    EXPECT_FALSE(Window().activeSelf());
}

struct MessageCase {
    const char* name;
    int scene;
    const char* text;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class ConnectionMessageTest : public ConnectionDialogTest,
                              public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ConnectionMessageTest, TellsWhatToCheckForTheScene) {
    remote->address = LoopbackHttpServer::ClosedAddress();
    Build(GetParam().scene);
    RunFrames(21 * 60);
    ASSERT_TRUE(Window().activeSelf());
    EXPECT_EQ(view->textTMP->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionMessageTest,
                         ::testing::Values(MessageCase{"BootSceneAdvice", 0,
                                                       ConnectionView::kBootMessage},
                                           MessageCase{"LaterScenes", 3, ConnectionView::kMessage}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
