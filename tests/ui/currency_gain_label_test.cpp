// The floating "+amount" under a top-bar counter.
#include "ui/CurrencyGainLabel.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// The gain component sits on the same object as the label whose text and alpha it drives, so the
// tests call Add and read the label. Frames have a fixed length of 0.05 s, which lets a test name
// the exact frame at which the text or the fade must change.
class CurrencyGainLabelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject& canvas = LoadEmptyScene().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& o = canvas.CreateChild("Gain");
        label = &o.AddComponent<engine::ui::Label>();
        gain = &o.AddComponent<CurrencyGainLabel>();
        RunFrames(1, kStep);
    }
    // Wait adds a half before it cuts to whole frames, because a quotient such as 3.9 / 0.05 may
    // come out slightly under 78 and would lose a frame.
    static constexpr double kStep = 0.05;
    // Runs `seconds` of frames of kStep.
    static void Wait(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5), kStep); }

    engine::ui::Label* label = nullptr;
    CurrencyGainLabel* gain = nullptr;
};

TEST_F(CurrencyGainLabelTest, StartsHidden) {
    // A counter equal to the duration means the time is already up, so nothing shows before the
    // first gain.
    EXPECT_FLOAT_EQ(gain->counter, gain->duration);
    EXPECT_FLOAT_EQ(label->color.a, 0);
}

TEST_F(CurrencyGainLabelTest, GainsSumRoundedUpAndStayUpFourSecondsAfterTheLast) {
    gain->Add(2.2);
    Wait(1);
    gain->Add(2.2);
    Wait(1);
    gain->Add(2.2);
    RunFrames(1, kStep);
    // The sum is 6.6 and is rounded up once, to 7. Rounding each gain by itself would give 3 + 3 +
    // 3 = 9.
    EXPECT_EQ(label->text, "+7");
    EXPECT_FLOAT_EQ(label->color.a, 1);
    // With the frame above, 79 frames or 3.95 s have run since the last gain.
    Wait(3.9);
    EXPECT_FLOAT_EQ(label->color.a, 1) << "still within four seconds of the last gain";
    EXPECT_EQ(label->text, "+7");
}

TEST_F(CurrencyGainLabelTest, FadesOutOverTheLastSecondThenEmpties) {
    gain->Add(12);
    // Frames of 0.05 s since the gain; a frame shows the time that had passed before it.
    struct Step {
        int frames;
        float alpha;
    };
    // Frame n shows the state at (n - 1) * 0.05 s. Frame 81 is at 4 s and still opaque, frame 86
    // at 4.25 s has lost a quarter, and frame 101 at 5 s is fully clear.
    const Step steps[] = {{1, 1}, {81, 1}, {86, 0.75f}, {96, 0.25f}, {100, 0.05f}, {101, 0}};
    int ran = 0;
    for (const Step& s : steps) {
        // The rows count frames from the gain, so only the difference to the previous row is run.
        RunFrames(s.frames - ran, kStep);
        ran = s.frames;
        EXPECT_NEAR(label->color.a, s.alpha, 1e-3) << "frame " << s.frames;
    }
    EXPECT_EQ(gain->amount, 0);
    // The next gain starts a new sum.
    gain->Add(3);
    RunFrames(1, kStep);
    // Had the old sum stayed, this would read "+15".
    EXPECT_EQ(label->text, "+3");
    EXPECT_FLOAT_EQ(label->color.a, 1);
}

TEST_F(CurrencyGainLabelTest, LargeSumsShowInTheShortForm) {
    gain->Add(2500000);
    gain->Add(0.4);
    RunFrames(1, kStep);
    EXPECT_EQ(label->text.front(), '+');
    // This is the full number that rounding up would give; the test only asks for something else,
    // not for a particular short form.
    EXPECT_NE(label->text, "+2500001");
    // The stored sum keeps its fraction, so rounding and shortening affect the text alone.
    EXPECT_EQ(gain->amount, 2500000.4);
}

}  // namespace
}  // namespace dusk::test
