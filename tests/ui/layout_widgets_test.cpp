// The layout and input widgets: the amount picker's limits and submit rules, the ring of
// buttons turning through 0 and 360, the flip-book image, and the collapsing row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadialLayout.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/ui_fixture.h"
#include "ui/AmountInputController.h"
#include "ui/ContentSizeFitterEx.h"
#include "ui/ImageAnimationUI.h"
#include "ui/RadialLayoutController.h"
#include "ui/SafePaddingStretch.h"
#include "ui/ScaleDownUI.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::ui::Button;

// A picker with its five children found by name, limits 1..5.
class AmountPickerTest : public test::UiTest {
  protected:
    // The picker stays inactive until its children, controller and Target are in place, so the
    // controller first wakes up with everything it needs. The limits come after activation, and
    // the amount comes last so that it is set against the limits 1 to 5.
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        picker = &Box(canvas, "Picker", 0, 0, 300, 60);
        picker->SetActive(false);
        for (const char* n : {"Min", "Minus", "Plus", "Max"}) {
            SceneObject& b = Box(*picker, n, 0, 0, 40, 40);
            b.AddComponent<engine::ui::Image>();
            buttons[n] = &b.AddComponent<Button>();
        }
        input = &Box(*picker, "Input", 0, 0, 80, 40).AddComponent<engine::ui::TextInput>();
        target = &Box(canvas, "Buy", 0, 100, 80, 40).AddComponent<Button>();
        controller = &picker->AddComponent<AmountInputController>();
        controller->Target = target;
        picker->SetActive(true);
        controller->LowerLimit = 1;
        controller->UpperLimit = 5;
        controller->Amount(1);
    }
    // Raises the click event directly, without a tap at a screen position.
    void Press(const char* name) { buttons[name]->onClick.Raise(); }
    // The text is placed without a change notice, so only the submit can carry it to the
    // controller.
    void Submit(const std::string& text) {
        input->SetTextWithoutNotify(text);
        input->Submit();
    }
    std::map<std::string, Button*> buttons;
    engine::ui::TextInput* input = nullptr;
    Button* target = nullptr;
    SceneObject* picker = nullptr;
    AmountInputController* controller = nullptr;
};

// Minus at 1 and Plus at 5 change nothing. Two presses of Minus then take 5 to 3, and the text
// field follows the amount each time it is checked.
TEST_F(AmountPickerTest, ButtonsStayWithinTheLimitsAndTheFieldShowsTheAmount) {
    Press("Minus");
    EXPECT_EQ(controller->Amount(), 1);
    Press("Max");
    EXPECT_EQ(controller->Amount(), 5);
    Press("Plus");
    EXPECT_EQ(controller->Amount(), 5);
    EXPECT_EQ(input->text(), "5");
    Press("Minus");
    Press("Minus");
    EXPECT_EQ(controller->Amount(), 3);
    Press("Min");
    EXPECT_EQ(input->text(), "1");
}

// One submitted text and the amount it must leave, within the limits 1 to 5.
struct SubmitCase {
    const char* name;
    const char* text;
    int expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const SubmitCase& c, std::ostream* os) { *os << c.name; }

class AmountSubmit : public AmountPickerTest, public ::testing::WithParamInterface<SubmitCase> {};

// Starts from 3, which no case expects, so a submit that did nothing would fail every case.
TEST_P(AmountSubmit, SubmittedTextSetsTheClampedAmount) {
    controller->Amount(3);
    Submit(GetParam().text);
    EXPECT_EQ(controller->Amount(), GetParam().expected);
    EXPECT_EQ(input->text(), std::to_string(GetParam().expected));
}

// Numbers are clamped: 99 gives 5 and -3 gives 1. Text that is no int32 goes to a limit as well:
// the lower one when it is empty or starts with a minus, as "-x" does, otherwise the upper one, as
// "abc" and "1 2" do. The suffixes become test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Picker, AmountSubmit,
    ::testing::Values(SubmitCase{"Empty", "", 1}, SubmitCase{"InRange", "4", 4},
                      SubmitCase{"AboveTheLimit", "99", 5}, SubmitCase{"Zero", "0", 1},
                      SubmitCase{"SignAndSpaces", "  +2 ", 2}, SubmitCase{"Negative", "-3", 1},
                      SubmitCase{"TooLarge", "99999999999", 5},
                      SubmitCase{"TooLargeNegative", "-99999999999", 1},
                      SubmitCase{"LeadingMinusText", "-x", 1}, SubmitCase{"OtherText", "abc", 5},
                      SubmitCase{"SpaceInside", "1 2", 5}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The parser reports failure as nullopt instead of wrapping: each int32 bound is accepted and the
// number one past it is refused. Whitespace around the number is allowed, but a sign without
// digits or a doubled sign is not.
TEST(AmountParse, Int32BoundsAndForms) {
    using A = AmountInputController;
    EXPECT_EQ(A::ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(A::ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(A::ParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(A::ParseInt32("-2147483649"), std::nullopt);
    EXPECT_EQ(A::ParseInt32("\t7\n"), 7);
    EXPECT_EQ(A::ParseInt32("+"), std::nullopt);
    EXPECT_EQ(A::ParseInt32("--1"), std::nullopt);
}

// The target's state is brought up to date by the controller's tick, hence a frame after each
// change before it is read.
TEST_F(AmountPickerTest, TargetIsPressableFromOneToTheUpperLimitAndDisablingClearsTheLimits) {
    for (int v : {1, 5}) {
        controller->Amount(v);
        RunFrames(1);
        EXPECT_TRUE(target->interactable) << v;
    }
    // Written to the field itself, since 0 lies below the lower limit of 1.
    controller->amount = 0;  // a caller that never set an amount
    RunFrames(1);
    EXPECT_FALSE(target->interactable);
    // Disabling sets both limits to 0 and gives the target back pressable, so whoever shows the
    // picker again has to set the limits anew.
    picker->SetActive(false);
    EXPECT_EQ(controller->LowerLimit, 0);
    EXPECT_EQ(controller->UpperLimit, 0);
    EXPECT_TRUE(target->interactable);
    picker->SetActive(true);
    Press("Plus");  // without new limits the amount can only be 0
    EXPECT_EQ(controller->Amount(), 0);
}

// Four buttons on a ring, a quarter turn apart.
class RingTest : public test::UiTest {
  protected:
    // Built while inactive, so the controller wakes up with its four buttons and its target in
    // place. The last frame lets the ring be laid out before a test reads it.
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        ring = &Box(canvas, "Ring", 200, 200, 100, 100);
        ring->SetActive(false);
        layout = &ring->AddComponent<engine::ui::RadialLayout>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& b = Box(*ring, "B" + std::to_string(i), 0, 0, 20, 20);
            b.AddComponent<engine::ui::Image>();
            buttons[i] = &b.AddComponent<Button>();
        }
        target = &Box(canvas, "Confirm", 0, 0, 20, 20).AddComponent<Button>();
        controller = &ring->AddComponent<RadialLayoutController>();
        controller->TargetButton = target;
        ring->SetActive(true);
        RunFrames(1);
    }
    // Waits out a turn (0.2 s of real time).
    static void Settle() { RunFrames(20); }
    SceneObject* ring = nullptr;
    engine::ui::RadialLayout* layout = nullptr;
    Button* buttons[4]{};
    Button* target = nullptr;
    RadialLayoutController* controller = nullptr;
};

// With the last child current at angle 0, the next button wraps round from index 3 to index 0.
TEST_F(RingTest, StartsOnTheLastChild) {
    EXPECT_EQ(controller->CurrentButton.get(), buttons[3]);
    EXPECT_EQ(controller->PreviousButton(), buttons[2]);
    EXPECT_EQ(controller->NextButton(), buttons[0]);
}

// A step to the previous button adds 90 degrees. Only the angle is forced to 270 here and the
// current button is still the last child, so the first step reaches 360 on buttons[2].
TEST_F(RingTest, StepsToThePreviousButtonWrapThrough360) {
    controller->CurrentAngle = 270;
    controller->ChangeAngle(270);
    controller->PressedPrevious(false);
    EXPECT_FLOAT_EQ(controller->CurrentAngle, 360);
    Settle();
    EXPECT_FLOAT_EQ(layout->startAngle, 360);
    EXPECT_EQ(controller->CurrentButton.get(), buttons[2]);
    controller->PressedPrevious(false);
    // 0 and 360 are the same place on the ring, so the jump is not seen, and the turn runs 90
    // degrees forward to 90 instead of 270 back.
    EXPECT_FLOAT_EQ(layout->startAngle, 0) << "jumps to 0 before it turns";
    EXPECT_FLOAT_EQ(controller->CurrentAngle, 90);
    Settle();
    EXPECT_FLOAT_EQ(layout->startAngle, 90);
    EXPECT_EQ(controller->CurrentButton.get(), buttons[1]);
    // The chosen button is enlarged to 1.5 and the one left behind returns to 1.
    EXPECT_FLOAT_EQ(buttons[1]->object().transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(buttons[2]->object().transform().localScale().x, 1);
}

// The opposite wrap: a step to the next button takes 90 off, and from 0 that would be below zero.
// The look after three frames shows that the angle really passes between 360 and 270.
TEST_F(RingTest, AStepToTheNextButtonAtZeroJumpsTo360AndTurnsTo270) {
    controller->PressedNext(false);
    EXPECT_FLOAT_EQ(layout->startAngle, 360);
    RunFrames(3);
    EXPECT_GT(layout->startAngle, 270);
    EXPECT_LT(layout->startAngle, 360);
    Settle();
    EXPECT_FLOAT_EQ(layout->startAngle, 270);
    EXPECT_EQ(controller->CurrentButton.get(), buttons[0]);
}

// From buttons[3] at 0, buttons[1] is two quarter turns away, at 180. The current button and angle
// change at the press, before the ring has turned, so the two presses made meanwhile must leave
// both alone.
TEST_F(RingTest, PressesWhileItTurnsAreIgnoredAndTheTargetWaits) {
    controller->PressedButton(buttons[1]);  // two apart: a direct turn
    EXPECT_FLOAT_EQ(controller->CurrentAngle, 180);
    RunFrames(2);
    EXPECT_FALSE(target->interactable);
    controller->PressedButton(buttons[0]);
    controller->PressedNext(false);
    EXPECT_EQ(controller->CurrentButton.get(), buttons[1]);
    EXPECT_FLOAT_EQ(controller->CurrentAngle, 180);
    Settle();
    EXPECT_TRUE(target->interactable);
    EXPECT_FLOAT_EQ(layout->startAngle, 180);
}

// No turn is played, so the angle and the scale are final after one frame.
TEST_F(RingTest, AnInstantPressIsThereInOneFrame) {
    controller->PressedButtonInstant(buttons[1]);
    RunFrames(1);
    EXPECT_FLOAT_EQ(layout->startAngle, 180);
    EXPECT_FLOAT_EQ(buttons[1]->object().transform().localScale().x, 1.5f);
    RunFrames(1);  // the target follows in its next tick
    EXPECT_TRUE(target->interactable);
}

class WidgetTest : public test::UiTest {};

// With a single frame the index stays at 0, yet the sprite is still written each time Rate runs
// out, which is how "Other" gets replaced by "Skull".
TEST_F(WidgetTest, AOneFrameAnimationKeepsShowingItsFrameAndDisablingRewinds) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Flip", 0, 0, 20, 20);
    o.SetActive(false);
    auto& image = o.AddComponent<engine::ui::Image>();
    auto& anim = o.AddComponent<ImageAnimationUI>();
    anim.Frames = {"Skull"};
    anim.Rate = 0.1f;
    o.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(image.sprite(), "Skull");
    image.SetSprite("Other");
    RunFrames(7);
    EXPECT_EQ(image.sprite(), "Skull") << "shown again after Rate seconds";
    EXPECT_EQ(anim.index, 0);
    // Swapped while the animation runs. Disabling must then go back to index 0 and also show that
    // first frame, "A".
    anim.Frames = {"A", "B"};
    RunFrames(7);
    o.SetActive(false);
    EXPECT_EQ(anim.index, 0);
    EXPECT_EQ(image.sprite(), "A");
}

TEST_F(WidgetTest, ACollapseThatKeepsItsRowEndsAtHeightZeroAndMovesTheRowsBelowUp) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& list = Box(canvas, "List", 0, 0, 200, 300);
    auto& group = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    // Keeps the rows at their own 50 instead of sharing out the list's spare height, so the row
    // below moves by exactly what the collapsing row loses.
    group.childForceExpandHeight = false;
    SceneObject& row = Box(list, "Row", 0, 0, 200, 50);
    SceneObject& below = Box(list, "Below", 0, 0, 200, 50);
    row.SetActive(false);
    auto& collapse = row.AddComponent<ScaleDownUI>();
    collapse.DestroyOnComplete = false;
    collapse.Time = 0.1f;
    row.SetActive(true);
    // The group has to place the rows once before the starting position is read.
    RunFrames(1);
    const float belowTop = engine::ui::RectOf(below).anchoredPosition().y;
    collapse.Init();
    RunFrames(12);
    EXPECT_FALSE(row.destroyRequested());
    EXPECT_FLOAT_EQ(engine::ui::RectOf(row).size().y, 0);
    // Anchored y grows upwards, so moving up by the lost 50 means adding 50.
    EXPECT_FLOAT_EQ(engine::ui::RectOf(below).anchoredPosition().y, belowTop + 50);
}

// One setting of the component's two switches and the place and height it must give.
struct PaddingCase {
    const char* name;
    bool reverse, height;
    float y, sizeY;  // the element's anchored y and height after a frame
};
void PrintTo(const PaddingCase& c, std::ostream* os) { *os << c.name; }

class SafePadding : public WidgetTest, public ::testing::WithParamInterface<PaddingCase> {};

// A 200 x 300 element at (0, 100) beside an 80 tall panel raised to y 10.
TEST_P(SafePadding, MovesAndShrinksByThePanelsHalfHeightAndPosition) {
    const PaddingCase& c = GetParam();
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& panel = Box(canvas, "SafeArea", 0, 10, 540, 80);
    SceneObject& o = canvas.CreateChild("Content");
    engine::ui::RectTransform& rt = engine::ui::RectOf(o);
    rt.sizeDelta = {200, 300};
    rt.SetAnchoredPosition({0, 100});
    // The component is filled in while its element is inactive, so its first frame already runs
    // with the case's switches and Target.
    o.SetActive(false);
    auto& stretch = o.AddComponent<SafePaddingStretch>();
    stretch.Target = &engine::ui::RectOf(panel);
    stretch.Reverse = c.reverse;
    stretch.Height = c.height;
    o.SetActive(true);
    // Each frame starts again from the element's own place and size: the same every frame.
    RunFrames(1);
    // Looks at frames 2 to 4 because a shift applied on top of the last one would add up: in the
    // first case y would go 50, 0, -50 instead of staying at 50.
    for (int frame = 2; frame <= 4; ++frame) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(rt.anchoredPosition().y, c.y) << "frame " << frame;
        EXPECT_FLOAT_EQ(rt.sizeDelta.y, c.sizeY) << "frame " << frame;
        // Without Height: moved to 50, then its lower edge pinned to the anchor, the upper
        // edge staying at 50 + 300 / 2.
        if (!c.height) {
            EXPECT_FLOAT_EQ(rt.offsetMin().y, 0) << "frame " << frame;
        }
    }
}

// Half the panel's height is 40 and its y is 10. Below takes 40 + 10 = 50 off both y and height,
// giving 50 and 250. Reverse uses 40 - 10 = 30, added to y and taken off the height, giving 130
// and 270. PositionOnly reaches from 0 to 200, so its centre is at 100 and its height 200.
INSTANTIATE_TEST_SUITE_P(Layout, SafePadding,
                         ::testing::Values(PaddingCase{"Below", false, true, 50, 250},
                                           PaddingCase{"Reverse", true, true, 130, 270},
                                           PaddingCase{"PositionOnly", false, false, 100, 200}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The maximum works on each axis by itself: the width is cut to 120, while the height stays at
// what the text needs, under its limit of 500.
TEST_F(WidgetTest, ASizeFitterExNeverGrowsPastItsMaximum) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Note", 0, 0, 10, 10);
    auto& label = o.AddComponent<engine::ui::Label>();
    label.text = "A notice far longer than the room it is given on the screen";
    // Without wrapping the text is one long line, so its preferred width goes past MaxWidth.
    label.wordWrap = false;
    auto& fitter = o.AddComponent<ContentSizeFitterEx>();
    fitter.horizontalFit = fitter.verticalFit = engine::ui::FitMode::PreferredSize;
    fitter.MaxWidth = 120;
    fitter.MaxHeight = 500;
    RunFrames(2);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(o).size().x, 120);
    EXPECT_GT(engine::ui::RectOf(o).size().y, 0);
    EXPECT_LT(engine::ui::RectOf(o).size().y, 500);
}

}  // namespace
}  // namespace dusk
