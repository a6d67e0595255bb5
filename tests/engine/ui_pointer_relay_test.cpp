// The pointer-event relay beside other handlers, and the graphic that only takes taps.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventRelay.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

class PointerRelayTest : public UiTest {
  protected:
    SceneObject& Target(bool button) {
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& o = Box(canvas, "Target", 100, 100, 200, 200);
        o.AddComponent<Image>();
        if (button) o.AddComponent<Button>().onClick.AddLambda([this] { log += "click;"; });
        return o;
    }
    void Listen(PointerEventRelay& relay, PointerEventType type, const std::string& name) {
        relay.AddEntry(type).callback.AddLambda(
            [this, name](PointerEventData&) { log += name + ";"; });
    }
    std::string log;
};

TEST_F(PointerRelayTest, AReleaseReachesTheRelayAndTheButtonStillClicks) {
    SceneObject& o = Target(true);
    auto& relay = o.AddComponent<PointerEventRelay>();
    Listen(relay, PointerEventType::PointerUp, "up1");
    Listen(relay, PointerEventType::PointerClick, "relay-click");
    Listen(relay, PointerEventType::PointerUp, "up2");
    Tap({200, 200});
    // The button sits first on the object: it takes the press and the click.
    EXPECT_EQ(log, "up1;up2;click;");
    EXPECT_EQ(relay.FirstEntry(PointerEventType::PointerUp), relay.triggers[0].get());
    EXPECT_EQ(relay.FirstEntry(PointerEventType::PointerDown), nullptr);
}

TEST_F(PointerRelayTest, AloneItTakesPressReleaseAndClick) {
    SceneObject& o = Target(false);
    auto& relay = o.AddComponent<PointerEventRelay>();
    Listen(relay, PointerEventType::PointerDown, "down");
    Listen(relay, PointerEventType::PointerUp, "up");
    Listen(relay, PointerEventType::PointerClick, "click");
    Tap({200, 200});
    EXPECT_EQ(log, "down;up;click;");
    Tap({400, 400});  // outside
    EXPECT_EQ(log, "down;up;click;");
}

TEST_F(PointerRelayTest, ACallbackThatDestroysTheRelayEndsTheRelaying) {
    SceneObject& o = Target(false);
    auto& relay = o.AddComponent<PointerEventRelay>();
    relay.AddEntry(PointerEventType::PointerUp)
        .callback.AddLambda([this, &relay](PointerEventData&) {
            log += "first;";
            Engine::DestroyNow(relay);
        });
    Listen(relay, PointerEventType::PointerUp, "second");
    Tap({200, 200});
    EXPECT_EQ(log, "first;");
}

TEST_F(PointerRelayTest, TheTouchOnlyGraphicTakesTapsAndDrawsNothing) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Touch", 100, 100, 200, 200);
    o.AddComponent<TouchOnlyGraphic>();
    Listen(o.AddComponent<PointerEventRelay>(), PointerEventType::PointerUp, "up");
    UiSystem::Refresh();
    EXPECT_EQ(UiSystem::Raycast({200, 200}).object, &o);
    Tap({200, 200});
    EXPECT_EQ(log, "up;");
    o.GetComponent<TouchOnlyGraphic>()->raycastTarget = false;
    Tap({200, 200});
    EXPECT_EQ(log, "up;");
}

}  // namespace
}  // namespace dusk::test
