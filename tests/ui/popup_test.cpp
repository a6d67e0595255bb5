// Popups: the bounce on unscaled time, the open and close sounds, and the backdrop that closes
// the popup when tapped.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/app/AppInfo.h"
#include "tests/engine/ui_fixture.h"
#include "ui/Background.h"
#include "ui/Popup.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr double kDt = 1.0 / 60;           // 6 frames make one TweenTime of 0.1 s
constexpr engine::Vec2 kCorner{10, 10};    // on the backdrop, outside the window
constexpr engine::Vec2 kWindow{270, 480};  // on the window

// Each test gets one canvas with two siblings, the backdrop first and the window after it, so the
// window lies on top and takes taps where they overlap. Both start inactive, and the tests drive
// them through Show(), Hide(), Toggle(), taps and keys.
class PopupTest : public test::UiTest {
  protected:
    // The window is switched off before Popup is added, so a test begins with a hidden popup and
    // its first Show() is a real opening.
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        // The backdrop lies outside the popup's scaled content, below it.
        backdrop = &canvas.CreateChild("Backdrop");
        engine::ui::RectOf(*backdrop).Stretch();
        backdrop->AddComponent<engine::ui::Image>();
        backdrop->AddComponent<engine::ui::Button>();
        backdrop->SetActive(false);
        // The box starts at (170, 380) and is 200 by 200, so its centre is (270, 480), which is
        // kWindow; kCorner at (10, 10) falls outside it and hits the stretched backdrop.
        window = &Box(canvas, "Popup", 170, 380, 200, 200);
        window->AddComponent<engine::ui::Image>();
        window->SetActive(false);
        popup = &window->AddComponent<Popup>();
        AudioManager::Build(scene->CreateObject("AudioManager"));
    }
    // The interface sounds started since the last call (each popup sound is one).
    static int Sounds() {
        // The count is read before Stop() empties the source; the other way round it would be
        // zero. The manager is dereferenced unchecked, so this must not be called once it is
        // destroyed.
        engine::AudioSource& general = *AudioManager::Instance()->GeneralGUISource;
        const int n = general.voiceCount();
        general.Stop();
        return n;
    }
    // Call it before Show(): the flag and the transform have to be set by the time the popup opens
    // and brings the backdrop up.
    Background& AddBackground(bool interactable = true) {
        auto& b = window->AddComponent<Background>();
        b.backgroundIsInteractable = interactable;
        b.BackgroundTransform = &engine::ui::RectOf(*backdrop);
        return b;
    }
    float Scale() const { return window->transform().localScale().x; }

    SceneObject* backdrop = nullptr;
    SceneObject* window = nullptr;
    Popup* popup = nullptr;
};

struct BounceCase {
    const char* name;
    float timeScale;
    float rest;  // the popup's resting scale
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class Bounce : public PopupTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, GrowsToTheAbsoluteScaleAndSettlesOnRealTime) {
    // With scale 0 a bounce on scaled time would never move, and with scale 3 it would end in a
    // third of the frames; the frame counts below are the same for all cases.
    engine::Time::SetScale(GetParam().timeScale);
    const float rest = GetParam().rest;
    // This has to come before Show(), because the popup returns to the scale it started from, kept
    // in initScale.
    window->transform().SetLocalScale({rest, rest, rest});
    popup->Show();
    EXPECT_EQ(Sounds(), 1) << "the open sound starts with the bounce, not after it";
    // Three frames are 0.05 s, half of the first tween. From a rest of 2 the way to 1.1 leads
    // down, hence the absolute difference.
    RunFrames(3, kDt);
    EXPECT_GT(std::abs(Scale() - rest), 0.001f) << "on its way up";
    RunFrames(3, kDt);
    // As a factor, the target would be 0.55 for a rest of 0.5 and 2.2 for a rest of 2.
    EXPECT_NEAR(Scale(), 1.1f, 1e-4) << "an absolute target, not a factor of the rest";
    // The second tween, back to rest, takes another 0.1 s, so a whole bounce is 12 frames.
    RunFrames(6, kDt);
    EXPECT_NEAR(Scale(), rest, 1e-4);
    EXPECT_EQ(popup->initScale.y, rest);
    EXPECT_EQ(Sounds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Popups, Bounce,
                         ::testing::Values(BounceCase{"Paused", 0, 1}, BounceCase{"RealTime", 1, 1},
                                           BounceCase{"PausedFromHalfSize", 0, 0.5f},
                                           BounceCase{"FastFromDoubleSize", 3, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopupTest, HidingCutsTheBounceShortAndTheNextOneStartsFromRest) {
    engine::Time::SetScale(0);
    popup->Show();
    RunFrames(3, kDt);
    Sounds();
    popup->Hide();
    // No frame runs between Hide() and this check, so the resting scale must be restored inside
    // the call.
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(Sounds(), 1) << "the close sound";
    RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(Scale(), 1) << "nothing tweens a hidden popup";
    popup->Show();
    // One frame in, the scale must lie between 1 and 1.1: the new bounce starts at rest and not
    // where the old one was cut.
    RunFrames(1, kDt);
    EXPECT_GT(Scale(), 1);
    EXPECT_LT(Scale(), 1.1f);
    RunFrames(11, kDt);
    EXPECT_NEAR(Scale(), 1, 1e-4);
}

TEST_F(PopupTest, ShowingAShownPopupOrHidingAHiddenOneDoesNothing) {
    popup->Hide();
    EXPECT_EQ(Sounds(), 0);
    popup->Show();
    RunFrames(3, kDt);
    const float midway = Scale();
    EXPECT_EQ(Sounds(), 1);
    // A second Show() must neither play the sound again nor restart the tween, so the scale stays
    // at its midway value.
    popup->Show();
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FLOAT_EQ(Scale(), midway);
    popup->Hide();
    popup->Hide();
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(PopupTest, APopupUnloadedWithItsSceneMakesNoCloseSound) {
    // Without this the manager would go with the old scene, and the last Sounds() would have no
    // source to count on.
    engine::Scenes::KeepAcrossLoads(AudioManager::Instance()->object());
    popup->Show();
    Sounds();
    // The raw popup pointer dangles after the load; the Ref turns false instead and can be tested.
    engine::Ref<Popup> shown(popup);
    engine::Scenes::Register(1, "Next", [](engine::Scene&) {});
    engine::Scenes::Load(1);
    RunFrames(1);
    ASSERT_FALSE(shown) << "gone with its scene";
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(PopupTest, ToggleShowsAHiddenPopupAndHidesAShownOne) {
    popup->Toggle();
    EXPECT_TRUE(popup->isActive());
    EXPECT_EQ(Sounds(), 1);
    popup->Toggle();
    EXPECT_FALSE(popup->isActive());
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(PopupTest, WithoutAnAudioManagerItIsSilentAndFine) {
    // DestroyNow takes effect at once, so Instance() is already null on the next line, before the
    // popup is first shown.
    engine::Engine::DestroyNow(AudioManager::Instance()->object());
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    popup->Show();
    RunFrames(12, kDt);
    popup->Hide();
    for (const auto& line : engine::Log::Recent())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_FALSE(popup->isActive());
}

TEST_F(PopupTest, ATapOnTheBackdropClosesThePopup) {
    AddBackground();
    popup->Show();
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(popup->GetBackground(), window->GetComponent<Background>());
    EXPECT_TRUE(backdrop->activeSelf()) << "visible while the popup is";
    // The bounce is let run out first, so the window is back at its resting size when it is
    // tapped.
    RunFrames(12, kDt);
    Tap(kWindow);
    EXPECT_TRUE(popup->isActive()) << "taps on the window itself do not close it";
    Tap(kCorner);
    EXPECT_FALSE(popup->isActive());
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(Sounds(), 1) << "the close sound";
    popup->Show();  // the listener is added once per showing, not once more each time
    Tap(kCorner);
    EXPECT_FALSE(popup->isActive());
    EXPECT_EQ(Sounds(), 2) << "opened, then closed";
}

TEST_F(PopupTest, AnActionSetForTheBackdropRunsInsteadOfClosing) {
    int taps = 0;
    // The action is set before Show() and replaces the closing altogether: the popup stays open
    // after the tap.
    AddBackground().SetOnClick([&] { ++taps; });
    popup->Show();
    Tap(kCorner);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(popup->isActive());
    EXPECT_EQ(Sounds(), 1) << "only the open sound";
}

// The flag governs taps alone; the backdrop still appears with Show() and disappears with Hide().
TEST_F(PopupTest, ABackdropThatIsNotInteractableComesAndGoesButIgnoresTaps) {
    AddBackground(false);
    popup->Show();
    EXPECT_TRUE(backdrop->activeSelf());
    Tap(kCorner);
    EXPECT_TRUE(popup->isActive());
    popup->Hide();
    EXPECT_FALSE(backdrop->activeSelf());
}

// Escape is a tap on the backdrop: it closes only where a tap would, and not while the debug
// console holds the keyboard (that press closes the console).
struct EscapeCase {
    const char* name;
    bool interactable;
    bool ownAction;
    // The debug console is open when Escape is pressed.
    bool console;
    // The popup and its backdrop are expected to be gone after the press.
    bool closes;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeKey : public PopupTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeKey, ActsAsATapOnTheBackdrop) {
    const EscapeCase& c = GetParam();
    int taps = 0;
    Background& background = AddBackground(c.interactable);
    if (c.ownAction) background.SetOnClick([&] { ++taps; });
    platform::AppInfo::SetDevelopmentBuild(true);  // the console opens for developers only
    engine::DebugConsole::Install();
    popup->Show();
    RunFrames(2, kDt);
    engine::DebugConsole::SetOpen(c.console);
    // Press and release get a frame each, so the key is seen going down once and is up again
    // before the checks.
    engine::Input::KeyDown(engine::Key::Escape);
    RunFrames(1, kDt);
    engine::Input::KeyUp(engine::Key::Escape);
    RunFrames(1, kDt);
    EXPECT_EQ(popup->isActive(), !c.closes);
    EXPECT_EQ(backdrop->activeSelf(), !c.closes);
    // The action is expected once if it is set and the console is closed; in the console case the
    // press is used up before it reaches the backdrop.
    EXPECT_EQ(taps, c.ownAction && !c.console ? 1 : 0);
    // This holds for all rows: the console was either never opened or closed by this very press.
    EXPECT_FALSE(engine::DebugConsole::isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Popups, EscapeKey,
    ::testing::Values(EscapeCase{"Closes", true, false, false, true},
                      EscapeCase{"BackdropIgnoresTaps", false, false, false, false},
                      EscapeCase{"RunsTheBackdropsAction", true, true, false, false},
                      EscapeCase{"ClosesTheConsoleFirst", true, false, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Nothing activates the backdrop here, so the tap in the corner finds nothing to close the popup
// with.
TEST_F(PopupTest, APopupWithoutABackgroundHasNone) {
    popup->Show();
    EXPECT_EQ(popup->GetBackground(), nullptr);
    Tap(kCorner);
    EXPECT_TRUE(popup->isActive());
}

}  // namespace
}  // namespace dusk
