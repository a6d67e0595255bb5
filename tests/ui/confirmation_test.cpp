// The shared question dialog: which parts show, styling, the accept countdown, the
// replacement of an open question, answers and the tutorial override.
#include "ui/ConfirmationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/ConfirmationPrefab.h"

namespace dusk {
namespace {

using Styling = ConfirmationHelper::QuestionPopupStyling;
using Gradient = ConfirmationHelper::GradientType;
using Tutorial = ConfirmationDisplayModel::ConfirmationTutorialType;

// Each test gets a fresh scene with one dialog under a canvas. Questions go in through the static
// calls of ConfirmationController, and the results are read from the parts of the one view, which
// successive questions share. Several tests therefore ask repeatedly without closing, to see that
// nothing of the previous question is left behind. Game time moves only when a test runs frames,
// so a check placed directly after a call shows what that call did on its own. Both pointers are
// borrowed from the scene and must not be used after it is gone.
class ConfirmationTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene& scene = LoadEmptyScene();
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        controller = &BuildConfirmationDialog(canvas);
        RunFrames(1);
        view = controller->helper.ConfirmationView.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use view without
        // checking it for null.
        ASSERT_NE(view, nullptr);
    }
    // Whole seconds of game time at 60 frames a second (a little over, so the step lands).
    static void RunSeconds(double s) { RunFrames(static_cast<int>(s * 60) + 1); }

    bool Open() const { return view->object().activeSelf(); }
    std::string YesCaption() const { return view->YesText->text; }
    bool YesPressable() const { return view->YesButton->interactable; }
    // Asks a question whose accept button is blocked for the given number of seconds; 0 means no
    // countdown. Each answer is recorded with the caption key of the question it belongs to, such
    // as "Okay:no", so a test can tell which of two questions was answered. The callback keeps the
    // bare pointer, so the vector must outlive the question.
    void AskStyled(int block, std::vector<std::string>* answers,
                   const std::string& yesKey = "Yes") {
        Styling s;
        s.blockAcceptForSeconds = block;
        ConfirmationController::ShowQuestion(
            {"FullBag", "FullBagQ", yesKey, "No",
             [answers, yesKey](bool yes) { answers->push_back(yesKey + (yes ? ":yes" : ":no")); }},
            &s);
    }

    ConfirmationController* controller = nullptr;
    ConfirmationView* view = nullptr;
};

TEST_F(ConfirmationTest, EmptyKeysHideTheirParts) {
    // The order of the rows matters: the title and the no button are shown, hidden and shown
    // again, which proves that a part hidden by one question comes back with the next. The yes
    // button is hidden last.
    struct Case {
        const char *title, *yes, *no;
    } cases[] = {{"FullBag", "Yes", "No"}, {"", "Okay", ""}, {"FullBag", "", "Close"}};
    for (const auto& c : cases) {
        ConfirmationController::ShowQuestion({c.title, "FullBagQ", c.yes, c.no});
        RunFrames(1);
        SCOPED_TRACE(std::string(c.title) + "|" + c.yes + "|" + c.no);
        EXPECT_TRUE(Open());
        // The first character of an empty key is the terminating zero, so this expects a part to
        // be active exactly when its key has text.
        EXPECT_EQ(view->TitleLabel->object().activeSelf(), *c.title != 0);
        EXPECT_EQ(view->TitleSpacer->activeSelf(), *c.title != 0);
        EXPECT_EQ(view->YesButton->object().activeSelf(), *c.yes != 0);
        EXPECT_EQ(view->NoButton->object().activeSelf(), *c.no != 0);
        // No row passes an extra message key, so the message stays hidden throughout.
        EXPECT_FALSE(view->MessageText->object().activeSelf());
        if (*c.title) {
            EXPECT_EQ(view->TitleLabel->text, "Bag Full");
        }
        EXPECT_EQ(view->QuestionText->text, "Your bag is full. Upgrade it to make room for more?");
    }
}

TEST_F(ConfirmationTest, ALoneButtonStandsCentred) {
    // Pairs and lone buttons alternate, so a button moved to the centre by one question must be
    // back at its side for the next. The zero given for a button that is not shown is never
    // compared.
    struct Case {
        const char *yes, *no;
        float yesX, noX;  // expected x of the shown buttons (the pair stands at -112 and 112)
    } cases[] = {{"Okay", "", 0, 0},
                 {"Yes", "No", -112, 112},
                 {"", "Close", 0, 0},
                 {"Yes", "No", -112, 112}};
    for (const auto& c : cases) {
        ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", c.yes, c.no});
        RunFrames(1);
        SCOPED_TRACE(std::string(c.yes) + "|" + c.no);
        if (*c.yes) {
            EXPECT_FLOAT_EQ(engine::ui::RectOf(view->YesButton->object()).anchoredPosition().x,
                            c.yesX);
        }
        if (*c.no) {
            EXPECT_FLOAT_EQ(engine::ui::RectOf(view->NoButton->object()).anchoredPosition().x,
                            c.noX);
        }
    }
}

TEST_F(ConfirmationTest, SheetsPlaceholdersAlignmentAndExtraMessage) {
    // The value replaces the level placeholder in the question, which gives "Reach level 12".
    TextReplace::KeyValuePairs level;
    level["level"] = "12";
    // Title and buttons name the "User" sheet, while the question and the extra message name none,
    // so both kinds of lookup are covered by one dialog.
    ConfirmationController::ShowQuestion({.titleKey = "DeleteAccount",
                                          .questionKey = "ReachLevelToUnlockGrimoire",
                                          .yesKey = "DeleteAccount",
                                          .noKey = "KeepAccount",
                                          .centered = false,
                                          .extraMessageKey = "NoAds",
                                          .titleSheet = "User",
                                          .yesSheet = "User",
                                          .noSheet = "User",
                                          .questionReplaceKeys = level});
    RunFrames(1);
    EXPECT_EQ(view->TitleLabel->text, "Delete Account");
    EXPECT_EQ(view->QuestionText->text, "Reach level 12 to unlock the grimoire.");
    EXPECT_EQ(view->QuestionText->alignment, engine::TextAlign::Left);
    EXPECT_EQ(YesCaption(), "Delete Account");
    EXPECT_EQ(view->NoText->text, "Keep Account");
    EXPECT_TRUE(view->MessageText->object().activeSelf());
    EXPECT_EQ(view->MessageText->text,
              "There is no ad to watch right now. Please try again later.");
    // The styled form that follows shows no extra message and centres its question.
    ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Yes", "No"}, nullptr);
    // No frame runs after the second call, so the message and the alignment have to be reset by
    // ShowQuestion itself.
    EXPECT_FALSE(view->MessageText->object().activeSelf());
    EXPECT_EQ(view->QuestionText->alignment, engine::TextAlign::Center);
}

TEST_F(ConfirmationTest, StylingPicksButtonSpritesAndTitleGradient) {
    using B = ConfirmationHelper::ButtonType;
    // The row with the values cast from 42 covers the fallbacks: a no button type without a case
    // of its own gives the blue sprite, and such a gradient gives the yellow preset.
    // Gradient::None is different and leaves the preset name empty.
    struct Case {
        B yes, no;
        Gradient gradient;
        const char *yesSprite, *noSprite, *preset;
    } cases[] = {
        {B::Green, B::Red, Gradient::None, "ButtonGreen", "ButtonRed", ""},
        {B::Red, B::Blue, Gradient::Yellow, "ButtonRed", "ButtonBlue", "Confirmation/Yellow"},
        {B::Sky, B::Purple, Gradient::Ability, "ButtonSky", "ButtonPurple", "Confirmation/Ability"},
        {B::Yellow, static_cast<B>(42), static_cast<Gradient>(42), "ButtonYellow", "ButtonBlue",
         "Confirmation/Yellow"},
        {B::Green, B::Red, Gradient::NewWave, "ButtonGreen", "ButtonRed", "Confirmation/NewWave"},
    };
    for (const auto& c : cases) {
        Styling s;
        s.YesButtonType = c.yes;
        s.NoButtonType = c.no;
        s.TitleGradient = c.gradient;
        ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Yes", "No"}, &s);
        SCOPED_TRACE(c.preset);
        EXPECT_EQ(view->YesButton->GetComponent<engine::ui::Image>()->sprite(), c.yesSprite);
        EXPECT_EQ(view->NoButton->GetComponent<engine::ui::Image>()->sprite(), c.noSprite);
        EXPECT_EQ(view->TitleLabel->gradientPreset, c.preset);
    }
}

// The countdown "(3s)Yes" at time scale 1: one step per second of game time.
TEST_F(ConfirmationTest, AcceptCountdownOncePerSecond) {
    std::vector<std::string> answers;
    AskStyled(3, &answers);
    // The waits add up, so the rows look at 0, 1, 2, 3 and 8 seconds. The last one shows that the
    // caption and the unlocked button stay as they are once the countdown has ended.
    struct Step {
        double after;  // seconds since the last row
        const char* caption;
        bool pressable;
    } steps[] = {{0, "(3s)Yes", false},
                 {1, "(2s)Yes", false},
                 {1, "(1s)Yes", false},
                 {1, "Yes", true},
                 {5, "Yes", true}};
    double t = 0;
    for (const auto& s : steps) {
        // RunSeconds(0) would still run one frame, so the first row skips it and checks the
        // caption that ShowQuestion set. Each later call adds one spare frame; after three waits
        // of a second that is 183 frames, or 3.05 s, still far from the next step.
        if (s.after > 0) RunSeconds(s.after);
        t += s.after;
        EXPECT_EQ(YesCaption(), s.caption) << "at " << t << " s";
        EXPECT_EQ(YesPressable(), s.pressable) << "at " << t << " s";
    }
    // The end of the countdown only unlocks the button; it does not answer the question.
    EXPECT_TRUE(answers.empty());
}

TEST_F(ConfirmationTest, CountdownStandsStillAtTimeScaleZeroAndTenSecondsShowTen) {
    std::vector<std::string> answers;
    AskStyled(10, &answers);
    EXPECT_EQ(YesCaption(), "(10s)Yes");
    engine::Time::SetScale(0);
    // At scale 0 these thirty seconds of frames add no game time, though they are three times as
    // long as the countdown.
    RunSeconds(30);
    EXPECT_EQ(YesCaption(), "(10s)Yes");
    EXPECT_FALSE(YesPressable());
    engine::Time::SetScale(1);
    // The count goes on from ten: 541 frames are just over nine seconds and leave "(1s)", and the
    // 61 frames after them pass the tenth second.
    RunSeconds(9);
    EXPECT_EQ(YesCaption(), "(1s)Yes");
    RunSeconds(1);
    EXPECT_EQ(YesCaption(), "Yes");
    EXPECT_TRUE(YesPressable());
}

// A question that replaces an open one: the earlier countdown is cancelled, so it neither
// writes its caption nor unlocks the new accept button when it would have ended.
TEST_F(ConfirmationTest, ReplacementCancelsTheEarlierCountdown) {
    // Each row asks with firstBlock, waits, then replaces the question while it is still open.
    // With {5, 1, 2, 2} the old countdown would have ended 4 s after the replacement, but the
    // button must unlock after 2 s.
    struct Case {
        int firstBlock;
        double replaceAfter;
        int secondBlock;
        double unlockedAfter;  // seconds after the replacement
    } cases[] = {
        {3, 1.5, 0, 0},  // unlocked at once, and stays so
        {5, 1, 2, 2},    // the new, shorter countdown decides
        {2, 0.5, 4, 4},  // the old one would have unlocked after 1.5 s
        {4, 3.5, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstBlock << "->" << c.secondBlock);
        std::vector<std::string> answers;
        AskStyled(c.firstBlock, &answers, "Yes");
        RunSeconds(c.replaceAfter);
        AskStyled(c.secondBlock, &answers, "Okay");
        const std::string plain = "Okay";
        // The loop looks every quarter second, which is 15 frames, until two seconds beyond both
        // countdowns laid end to end. For {5, 1, 2, 2} that is 9 s, well past the moment when the
        // old countdown would have ended.
        for (double t = 0; t < c.firstBlock + c.secondBlock + 2; t += 0.25) {
            bool shouldBeOpen = t >= c.unlockedAfter;
            // These are fatal checks because one wrong moment would otherwise be reported again on
            // every later pass. A caption written by the old countdown, such as "(2s)Yes", fails
            // both of the caption checks below.
            ASSERT_EQ(YesPressable(), shouldBeOpen) << "at " << t << " s";
            if (shouldBeOpen)
                ASSERT_EQ(YesCaption(), plain) << "at " << t << " s";
            else
                ASSERT_NE(YesCaption().find(")Okay"), std::string::npos) << YesCaption();
            RunFrames(15);
        }
        // The earlier answer callback is never called; the new one answers.
        view->ButtonPressed(true);
        // Comparing the whole vector also proves that the new question was answered exactly once.
        EXPECT_EQ(answers, std::vector<std::string>{"Okay:yes"});
    }
}

TEST_F(ConfirmationTest, ReplacementDoesNotBounceAgain) {
    ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Yes", "No"});
    RunSeconds(1);
    // One second is enough for the opening tween to finish, so a tween found after the next call
    // could only come from the replacement.
    EXPECT_FALSE(engine::Tweens::IsTweening(view->object()));
    ConfirmationController::ShowQuestion({"NoAds", "NoAds", "Okay"});
    EXPECT_FALSE(engine::Tweens::IsTweening(view->object()));
    EXPECT_EQ(view->TitleLabel->text, "No Ads Available");
}

TEST_F(ConfirmationTest, ClosedDuringCountdownReopensPressable) {
    std::vector<std::string> answers;
    AskStyled(5, &answers);
    RunSeconds(1);
    ConfirmationController::Close();
    RunFrames(1);
    EXPECT_FALSE(Open());
    ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Okay"});
    // The closed countdown had about four seconds left. Six seconds go past its end, so a
    // countdown that survived Close would have had time to write its caption over "Okay".
    RunSeconds(6);
    EXPECT_EQ(YesCaption(), "Okay");
    EXPECT_TRUE(YesPressable());
    // Neither Close nor the later question calls the callback of the question that was closed.
    EXPECT_TRUE(answers.empty());
}

TEST_F(ConfirmationTest, AnswersAndTheTutorialOverride) {
    // The expected calls are in order: the question's own callback comes first and the tutorial's
    // after it. The second row shows that answering no under ConfirmationYes leaves the tutorial
    // callback out.
    struct Case {
        Tutorial type;
        bool pressYes;
        bool closeFirst;
        std::vector<std::string> calls;
    } cases[] = {
        {Tutorial::ConfirmationYes, true, false, {"answer:1", "tutorial"}},
        {Tutorial::ConfirmationYes, false, false, {"answer:0"}},
        {Tutorial::None, true, false, {"answer:1"}},
        // Close calls nothing; the override belongs to the next answer.
        {Tutorial::ConfirmationYes, true, true, {"answer:1", "tutorial"}},
    };
    for (const auto& c : cases) {
        // Both callbacks hold a reference to this vector, which ends with the row. An override
        // that outlived its answer would write into a dead vector in a later row, so the check at
        // the end of the loop matters to the test itself.
        std::vector<std::string> calls;
        auto answer = [&calls](bool yes) { calls.push_back(yes ? "answer:1" : "answer:0"); };
        ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Yes", "No", answer});
        RunFrames(1);
        ConfirmationController::TutorialOverride(c.type, [&calls] { calls.push_back("tutorial"); });
        // Only ConfirmationYes ties the player to the yes button: the close button disappears and
        // the pointer shows. Both change within TutorialOverride, before another frame runs.
        bool bound = c.type == Tutorial::ConfirmationYes;
        EXPECT_EQ(view->CloseButton->object().activeSelf(), !bound);
        EXPECT_EQ(view->YesButtonTutorialPointer->activeSelf(), bound);
        if (c.closeFirst) {
            ConfirmationController::Close();
            RunFrames(1);
            EXPECT_TRUE(calls.empty());
            ConfirmationController::ShowQuestion({"FullBag", "FullBagQ", "Yes", "No", answer});
            RunFrames(1);
            // A new opening shows the close button and hides the pointer again.
            EXPECT_TRUE(view->CloseButton->object().activeSelf());
            // Only the look is reset by the new opening. The tutorial callback is still pending,
            // as the expected calls of the last row show.
            EXPECT_FALSE(view->YesButtonTutorialPointer->activeSelf());
        }
        (c.pressYes ? view->YesButton : view->NoButton)->Submit();
        RunFrames(1);
        EXPECT_FALSE(Open());
        EXPECT_EQ(calls, c.calls);
        // The override lasted one answer.
        EXPECT_FALSE(view->additionalAnswerEvent);
    }
}

TEST_F(ConfirmationTest, AnAnswerMayAskTheNextQuestion) {
    std::vector<std::string> calls;
    // The callback asks the second question while the first is still being answered. Finishing the
    // first answer must not close the dialog again or overwrite the new question, which the checks
    // after the next frame confirm.
    ConfirmationController::ShowQuestion(
        {"FullBag", "FullBagQ", "Yes", "No", [&](bool) {
             calls.push_back("first");
             ConfirmationController::ShowQuestion(
                 {"NoAds", "NoAds", "Okay", "", [&](bool) { calls.push_back("second"); }});
         }});
    RunFrames(1);
    view->ButtonPressed(true);
    RunFrames(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(view->TitleLabel->text, "No Ads Available");
    // The second answer has to reach the callback set from inside the first one. If the first
    // callback were still in place, "first" would be recorded twice.
    view->ButtonPressed(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ConfirmationTest, ALaterControllerGivesWayToTheFirst) {
    engine::SceneObject& other = controller->object().parent()->CreateChild("Second");
    // The second controller sits beside the first under the same parent, and one frame passes
    // before the check.
    other.AddComponent<ConfirmationController>();
    RunFrames(1);
    EXPECT_EQ(ConfirmationController::Instance(), controller);
    // The count of one shows that the newcomer can no longer be found at all, rather than merely
    // being passed over by Instance.
    EXPECT_EQ(engine::Engine::FindObjectsOfType<ConfirmationController>(true).size(), 1u);
}

}  // namespace
}  // namespace dusk
