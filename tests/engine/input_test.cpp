// Input state, touches and input scripts.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

// Feeds input events and input scripts into simulated frames and checks what a game would read
// back. Events such as KeyDown or PointerMove are injected first and queried after the next
// RunFrames(1). Script tests parse text into an InputScript, step it with the number of the coming
// frame and then run that frame, so its taps and keys pass through the UI like real ones. Results
// come back through a log written by button clicks, or through the script's finished, failed and
// error state.
class InputTest : public UiTest {};

TEST_F(InputTest, KeysAreDownForExactlyOneFrame) {
    Input::KeyDown(Key::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::KeyUp(Key::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, MouseIsTouchZeroWithPhases) {
    Input::PointerDown({10, 10});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove({15, 12});
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move is the difference to the last position: 15 - 10 = 5 and 12 - 10 = 2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 2}));
    Input::PointerUp({15, 12});
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch still counts in the frame that reports it and is gone one frame later.
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, CtrlWheelPinchesTwoFingers) {
    Input::PointerMove({200, 300});
    Input::KeyDown(Key::LeftCtrl);
    Input::Wheel({0, 2});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    float now = Vec2::Distance(a.position, b.position);
    // Position minus delta is where each finger stood a frame earlier, so one frame's touches are
    // enough to compare the spread before and after.
    float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    EXPECT_GT(now, before);  // wheel up spreads the fingers: zoom in
    EXPECT_EQ(a.phase, TouchPhase::Moved);
    // Ctrl was never released, so this wheel step pinches too, now inwards.
    Input::Wheel({0, -1});
    RunFrames(1);
    a = Input::GetTouch(0), b = Input::GetTouch(1);
    EXPECT_LT(Vec2::Distance(a.position, b.position),
              Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition));
    // Without a wheel step the fingers lift, even though Ctrl is still held.
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k));
    // Lower case works as well as the "Escape" used in scripts; a name that matches no key gives
    // Key::None.
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("Hyper"), Key::None);
}

struct BadScript {
    const char* text;
    const char* message;  // part of the error
};

TEST(InputScriptParse, FaultsNameTheirLine) {
    const BadScript cases[] = {
        {"tap 10", "line 1: tap needs x and y"},
        {"# ok\n\nat x tap 1 2", "line 3: 'at' needs a frame number"},
        {"key Hyper", "unknown key 'Hyper'"},
        {"tap-object", "needs an object path"},
        {"jump 1 2", "unknown command 'jump'"},
        {"tap 1 2 3", "tap needs x and y"},
    };
    for (auto& c : cases) {
        try {
            InputScript::Parse(c.text);
            // Reached only when Parse accepts a script it should refuse.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    auto ok =
        InputScript::Parse("at 3 tap 1 2\nafter 2 key Enter\ntap-object Canvas/A B\nwait-active X");
    // A timing prefix and its command make one entry, so "at 3 tap 1 2" counts once and the object
    // path sits at index 2.
    ASSERT_EQ(ok.lines().size(), 4u);
    EXPECT_EQ(ok.lines()[2].path, "Canvas/A B");  // paths may hold spaces
    EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), std::invalid_argument);
}

class InputScriptTest : public UiTest {
  protected:
    // Runs the script frame by frame as the app does.
    void Play(InputScript& s, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Step gets the number of the frame about to run and must come before it, so that the
            // frame sees the injected events.
            s.Step(Time::frameCount() + 1);
            RunFrames(1);
        }
    }
    // Makes a 100 by 100 button whose clicks append name and frame to the log, for example "A@4 ".
    // The handler copies the name because the parameter may refer to a temporary that ends with
    // this call.
    SceneObject& AddButton(SceneObject& canvas, const std::string& name, float x, float y) {
        SceneObject& o = Box(canvas, name, x, y, 100, 100);
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.AddLambda(
            [this, name] { log += name + "@" + std::to_string(Time::frameCount()) + " "; });
        return o;
    }
    std::string log;
};

TEST_F(InputScriptTest, TapsByPixelAndByPathAtTheirFrames) {
    SceneObject& canvas = MakeCanvas("Canvas");
    AddButton(canvas, "A", 0, 0);  // pixels y 860..960 (bottom of the screenshot)
    AddButton(canvas, "B", 200, 400);
    // The first tap presses in frame 3 and releases in 4. "after 4" counts from frame 3, not from
    // the release, so B is pressed in 7 and released in 8.
    auto s = InputScript::Parse("at 3 tap 50 910\nafter 4 tap-object Canvas/B");
    Play(s, 12);
    EXPECT_EQ(log, "A@4 B@8 ");  // each click lands on the release frame
    EXPECT_TRUE(s.finished());
    EXPECT_FALSE(s.failed());
}

TEST_F(InputScriptTest, WaitHoldsUntilTheObjectIsActive) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& popup = AddButton(canvas, "Popup", 0, 0);
    popup.SetActive(false);
    auto s = InputScript::Parse("wait-active Canvas/Popup\ntap-object Canvas/Popup");
    // The wait also holds back the lines behind it, so nothing is tapped in these ten frames.
    Play(s, 10);
    EXPECT_EQ(log, "");
    popup.SetActive(true);
    Play(s, 4);
    EXPECT_NE(log.find("Popup@"), std::string::npos);
    EXPECT_TRUE(s.finished());
}

TEST_F(InputScriptTest, MissingObjectFailsTheScript) {
    MakeCanvas("Canvas");
    auto s = InputScript::Parse("tap-object Canvas/Nope\nkey Escape");
    Play(s, 3);
    EXPECT_TRUE(s.failed());
    EXPECT_NE(s.error().find("Canvas/Nope"), std::string::npos);
    // A failed script counts as finished too; only failed() tells the two endings apart.
    EXPECT_TRUE(s.finished());
}

TEST_F(InputScriptTest, WaitGivesUpAfterItsLimit) {
    auto s = InputScript::Parse("wait-active Never/There");
    // Zero removes the real-time part of the limit, so the number of frames alone ends the wait.
    s.waitSeconds = 0;
    Play(s, static_cast<int>(InputScript::kWaitLimit) + 2);
    EXPECT_TRUE(s.failed());
}

// Headless frames take microseconds: the frames alone must not end a wait for loading that
// runs in real time.
TEST_F(InputScriptTest, WaitHoldsOnUntilItsRealTimeHasPassed) {
    auto s = InputScript::Parse("wait-active Never/There");
    Play(s, static_cast<int>(InputScript::kWaitLimit) + 2);
    EXPECT_FALSE(s.failed());
}

TEST_F(InputScriptTest, KeysPressAndRelease) {
    auto s = InputScript::Parse("at 2 key Enter");
    bool seenDown = false;
    for (int i = 0; i < 4; ++i) {
        s.Step(Time::frameCount() + 1);
        RunFrames(1);
        // The press shows in a single frame, so it is collected over the loop instead of being
        // read at the end.
        seenDown |= Input::GetKeyDown(Key::Enter);
    }
    EXPECT_TRUE(seenDown);
    EXPECT_FALSE(Input::GetKey(Key::Enter));
}

// A console line's answer shows once in the log: the console writes it, the script does not.
TEST_F(InputScriptTest, ConsoleLinesLogTheirAnswerOnce) {
    DebugConsole::Register("echo-once", "test", [](const std::vector<std::string>&) {
        return std::string("the answer");
    });
    // The console is a tester's tool: this program opens it for the line.
    const DebugConsole::Gate previous = DebugConsole::SetGate([] { return true; });
    auto s = InputScript::Parse("console echo-once");
    Play(s, 2);
    // The gate and the command outlive the test body, so both are put back for the tests that
    // follow.
    DebugConsole::SetGate(previous);
    int answers = 0;
    for (const LogLine& line : Log::Recent())
        answers += line.text.find("the answer") != std::string::npos;
    EXPECT_EQ(answers, 1);
    DebugConsole::Unregister("echo-once");
}

}  // namespace
}  // namespace dusk::test
