// The tutorial controller and its step views on a small scene: which tutorial the periodic
// check starts, a step advanced by the right tap and not by another, a skip, an element that
// comes later, a quit in the middle and the replay after it, the self-starting views, and the
// reveal step's unlocks.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/fx/SortingLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventRelay.h"
#include "liveops/FeatureTutorialViews.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialController.h"
#include "liveops/TutorialHighlight.h"
#include "liveops/TutorialManager.h"
#include "liveops/TutorialStepViews.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/engine/ui_fixture.h"
#include "ui/Popup.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using namespace tutorial;

class TutorialControllerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SortingLayers::Define({"Default", "TutorialBackground", "Tutorial"});
        ASSERT_NE(TutorialManager::Instance(), nullptr);
        TutorialManager::StopTutorial();
        SceneObject& screen = MakeCanvas("Screen");
        element = &Box(screen, "Element", 100, 100, 100, 100);
        element->AddComponent<engine::ui::Image>().raycastTarget = true;
        other = &Box(screen, "Other", 300, 100, 100, 100);
        other->AddComponent<engine::ui::Image>().raycastTarget = true;
        popup = &Box(screen, "Popup", 0, 800, 10, 10);
        popup->SetActive(false);

        SceneObject& steps = MakeCanvas("Steps", 10);
        SceneObject& d = Box(steps, "Didozo", 0, 0, 540, 960);
        didozo = &d.AddComponent<DidozoStepView>();
        SceneObject& touch = Box(d, "Touch", 0, 0, 540, 960);
        touch.AddComponent<engine::ui::Image>().raycastTarget = true;
        auto& relay = touch.AddComponent<engine::ui::PointerEventRelay>();
        relay.AddEntry(engine::ui::PointerEventType::PointerUp)
            .callback.AddLambda([](engine::ui::PointerEventData&) { TutorialManager::Continue(); });
        didozo->trigger = &relay;
        SceneObject& t = Box(steps, "Tap", 0, 0, 10, 10);
        tap = &t.AddComponent<TapStepView>();
        tap->anchor = &t.CreateChild("Hand");
        SceneObject& r = Box(steps, "Reveal", 0, 0, 10, 10);
        reveal = &r.AddComponent<RevealStepView>();

        root = &scene->CreateObject("Tutorial");
        root->SetActive(false);
        controller = &root->AddComponent<TutorialController>();
        controller->didozo = didozo;
        controller->tap = tap;
        controller->reveal = reveal;
    }
    void TearDown() override {
        TutorialManager::StopTutorial();
        UiTest::TearDown();
    }

    TutorialAsset& Asset(int order, bool periodic = true) {
        assets.push_back(std::make_unique<TutorialAsset>());
        assets.back()->order = order;
        assets.back()->enabled = true;
        assets.back()->checkPeriodicly = periodic;
        return *assets.back();
    }
    template <class View = TutorialView>
    View& AddView(TutorialAsset& asset, std::vector<StepViewModel> steps) {
        auto& v = root->AddComponent<View>();
        v.viewModel.Tutorial = &asset;
        v.viewModel.Steps = std::move(steps);
        return v;
    }
    static StepViewModel Text() {
        StepViewModel s;
        return s;  // the default display: a text step
    }
    StepViewModel TapOn(SceneObject* target) {
        StepViewModel s;
        auto d = std::make_shared<TapStepDisplayModel>();
        d->HighlightElementRoot = target ? &engine::ui::RectOf(*target) : nullptr;
        d->HighlightElementTrigger = target;
        s.Display = d;
        return s;
    }
    void Wake() {
        root->SetActive(true);
        RunFrames(1);
    }
    static TutorialAsset* Current() { return TutorialManager::Get().current.get(); }
    static void TapAt(SceneObject& o) { Tap(engine::ui::RectOf(o).ScreenCenter()); }
    SceneObject& Touch() { return *didozo->object().Find("Touch"); }

    std::vector<std::unique_ptr<TutorialAsset>> assets;
    SceneObject* element = nullptr;
    SceneObject* other = nullptr;
    SceneObject* popup = nullptr;
    SceneObject* root = nullptr;
    TutorialController* controller = nullptr;
    DidozoStepView* didozo = nullptr;
    TapStepView* tap = nullptr;
    RevealStepView* reveal = nullptr;
};

struct OfferCase {
    const char* name;
    int firstOrder, secondOrder;
    bool firstPeriodic;
    bool popupOpen;
    int expected;  // index of the tutorial started, -1 for none
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class TutorialOfferTest : public TutorialControllerTest,
                          public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TutorialOfferTest, TheFirstPlayableInOrderStartsASecondAfterTheFirstFrame) {
    const OfferCase c = GetParam();
    TutorialAsset& first = Asset(c.firstOrder, c.firstPeriodic);
    TutorialAsset& second = Asset(c.secondOrder);
    AddView(first, {Text()});
    AddView(second, {Text()});
    popup->SetActive(c.popupOpen);
    // Made after the popup exists: the controller collects the scene's popups when created.
    popup->AddComponent<Popup>();
    Wake();
    RunFrames(30);
    EXPECT_EQ(Current(), nullptr) << "no offer before a second has passed";
    RunFrames(45);
    TutorialAsset* expected = c.expected < 0 ? nullptr : (c.expected == 0 ? &first : &second);
    EXPECT_EQ(Current(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialOfferTest,
                         ::testing::Values(OfferCase{"LowerOrderFirst", 2, 1, true, false, 1},
                                           OfferCase{"ArrayOrderOnATie", 1, 1, true, false, 0},
                                           OfferCase{"NotPeriodicPassedOver", 0, 1, false, false,
                                                     1},
                                           OfferCase{"AnOpenPopupHoldsAll", 0, 1, true, true, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TutorialControllerTest, TheOtherTutorialStartsAtTheCheckAfterTheFirstStops) {
    TutorialAsset& later = Asset(2);
    TutorialAsset& sooner = Asset(1);
    AddView(later, {Text()});
    AddView(sooner, {Text()});
    Wake();
    RunFrames(75);
    ASSERT_EQ(Current(), &sooner);
    TapAt(Touch());
    RunFrames(5);
    EXPECT_TRUE(sooner.completed);
    RunFrames(70);
    EXPECT_EQ(Current(), &later);
}

TEST_F(TutorialControllerTest, ATapStepAdvancesOnItsElementOnlyAndTheTutorialCompletes) {
    TutorialAsset& t = Asset(0);
    AddView(t, {Text(), TapOn(element), Text()});
    Wake();
    RunFrames(75);
    ASSERT_EQ(Current(), &t);
    ASSERT_TRUE(didozo->object().activeSelf());
    TapAt(Touch());
    RunFrames(3);
    ASSERT_TRUE(tap->object().activeSelf()) << "the tap step shows";
    ASSERT_NE(element->GetComponent<TutorialHighlight>(), nullptr);
    TapAt(*other);
    RunFrames(3);
    EXPECT_TRUE(tap->object().activeSelf()) << "a tap elsewhere does not advance";
    TapAt(*element);
    RunFrames(3);
    EXPECT_FALSE(tap->object().activeSelf());
    EXPECT_EQ(element->GetComponent<TutorialHighlight>(), nullptr) << "the lift is undone";
    ASSERT_TRUE(didozo->object().activeSelf());
    EXPECT_FALSE(t.completed);
    TapAt(Touch());
    RunFrames(3);
    EXPECT_TRUE(t.completed);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(TutorialControllerTest, ASkipCompletesATapStepWhoseElementNeverCame) {
    TutorialAsset& t = Asset(0);
    AddView(t, {TapOn(nullptr), Text()});
    Wake();
    RunFrames(75);
    ASSERT_TRUE(tap->object().activeSelf());
    RunFrames(120);
    EXPECT_TRUE(tap->object().activeSelf()) << "the step stays open";
    TutorialManager::SkipStep();
    RunFrames(3);
    EXPECT_FALSE(tap->object().activeSelf());
    EXPECT_TRUE(didozo->object().activeSelf());
}

TEST_F(TutorialControllerTest, ATapStepWaitsForAnElementThatComesLater) {
    TutorialAsset& t = Asset(0);
    SceneObject* late = nullptr;
    StepViewModel step;
    auto d = std::make_shared<TapStepDisplayModel>();
    d->FindElement = [&late]() {
        return std::pair<engine::ui::RectTransform*, SceneObject*>(
            late ? &engine::ui::RectOf(*late) : nullptr, late);
    };
    step.Display = d;
    AddView(t, {step, Text()});
    Wake();
    RunFrames(75);
    ASSERT_TRUE(tap->object().activeSelf());
    EXPECT_FALSE(tap->anchor->activeSelf()) << "no hand while there is nothing to point at";
    late = &Box(*element->parent(), "Late", 200, 400, 100, 100);
    late->AddComponent<engine::ui::Image>().raycastTarget = true;
    RunFrames(3);
    EXPECT_TRUE(tap->anchor->activeSelf());
    ASSERT_NE(late->GetComponent<TutorialHighlight>(), nullptr);
    TapAt(*late);
    RunFrames(3);
    EXPECT_TRUE(didozo->object().activeSelf());
}

TEST_F(TutorialControllerTest, AQuitMidTutorialSavesItUndoneAndTheRestartPlaysItFromItsFirstStep) {
    TutorialAsset& t = Asset(0);
    AddView(t, {Text(), TapOn(element)});
    Wake();
    RunFrames(75);
    TapAt(Touch());
    RunFrames(3);
    ASSERT_TRUE(tap->object().activeSelf());
    // The scene goes: the controller stops the tutorial, which is saved as not done.
    engine::Engine::DestroyNow(*root);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(t.completed);

    SceneObject& again = scene->CreateObject("Tutorial2");
    again.SetActive(false);
    auto& c = again.AddComponent<TutorialController>();
    c.didozo = didozo;
    c.tap = tap;
    auto& v = again.AddComponent<TutorialView>();
    v.viewModel.Tutorial = &t;
    v.viewModel.Steps = {Text(), TapOn(element)};
    again.SetActive(true);
    RunFrames(76);
    EXPECT_EQ(Current(), &t);
    EXPECT_TRUE(didozo->object().activeSelf()) << "the replay begins at the text step";
    EXPECT_FALSE(tap->object().activeSelf());
}

TEST_F(TutorialControllerTest, TheSummonTutorialStartsTwoSecondsInAndNeverAgainOnceDone) {
    TutorialAsset& t = Asset(0, false);
    AddView<StageSummonTutorialView>(t, {Text()});
    Wake();
    RunFrames(100);
    EXPECT_EQ(Current(), nullptr);
    RunFrames(30);
    ASSERT_EQ(Current(), &t);
    TapAt(Touch());
    RunFrames(3);
    EXPECT_TRUE(t.completed);
    EXPECT_FALSE(t.CanPlay()) << "a done tutorial never plays again";
}

TEST_F(TutorialControllerTest, TheVictoryTutorialStartsOnAWin) {
    TutorialAsset& t = Asset(0, false);
    AddView<StageVictoryTutorialView>(t, {Text()});
    Wake();
    RunFrames(120);
    EXPECT_EQ(Current(), nullptr) << "not periodic: only a win starts it";
    EventManager::ON_STAGE_VICTORY();
    EXPECT_EQ(Current(), &t);
    RunFrames(3);
    TapAt(Touch());
    RunFrames(3);
    ASSERT_TRUE(t.completed);
    // A later win leaves a done one alone, so the other tutorials still get their turn.
    EventManager::ON_STAGE_VICTORY();
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(TutorialControllerTest, TheStepViewForEachKindOfDisplay) {
    StepViewModel s;
    EXPECT_EQ(controller->GetTutorialStepView(s), didozo);
    s.Display = std::make_shared<RevealStepDisplayModel>();
    EXPECT_EQ(controller->GetTutorialStepView(s), reveal);
    s.Display = std::make_shared<TapStepDisplayModel>();
    EXPECT_EQ(controller->GetTutorialStepView(s), tap);
    s.Display = nullptr;
    EXPECT_EQ(controller->GetTutorialStepView(s), tap) << "no display data: the tap view";
}

struct UnlockCase {
    RevealType type;
    bool grimoire, reliquary, piggy;
    friend void PrintTo(const UnlockCase& c, std::ostream* os) {
        *os << "reveal type " << static_cast<int>(c.type);
    }
};

class RevealUnlockTest : public SaveStoreTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(RevealUnlockTest, ARevealOpensItsFeatureAndNoOther) {
    const UnlockCase c = GetParam();
    ASSERT_NE(SettingsManager::Instance(), nullptr);
    SettingsManager::SetGrimoireUnlocked(false);
    SettingsManager::SetReliquaryUnlocked(false);
    SettingsManager::SetPiggyBankUnlocked(false);
    RevealStepView::Unlock(c.type);
    EXPECT_EQ(SettingsManager::GrimoireUnlocked(), c.grimoire);
    EXPECT_EQ(SettingsManager::ReliquaryUnlocked(), c.reliquary);
    EXPECT_EQ(SettingsManager::PiggyBankUnlocked(), c.piggy);
}

INSTANTIATE_TEST_SUITE_P(Types, RevealUnlockTest,
                         ::testing::Values(UnlockCase{RevealType::Grimoire, true, false, false},
                                           UnlockCase{RevealType::Reliquary, false, true, false},
                                           UnlockCase{RevealType::PiggyBank, false, false, true},
                                           UnlockCase{RevealType::Battlepass, false, false, false}),
                         [](const auto& p) {
                             return std::to_string(static_cast<int>(p.param.type));
                         });

// A tap step's words beside its element: at their offset while they fit, pushed in from a side
// edge, to the element's other side at the top or bottom, centred when wider than the screen.
struct TextBoxCase {
    const char* name;
    engine::Vec2 at, size, expected;
};

void PrintTo(const TextBoxCase& c, std::ostream* os) { *os << c.name; }

class TapTextBoxTest : public ::testing::TestWithParam<TextBoxCase> {};

TEST_P(TapTextBoxTest, TheWordsStayOnTheScreen) {
    const TextBoxCase& c = GetParam();
    const engine::Rect screen{-270, -480, 540, 960};
    const engine::Vec2 got = TapStepView::TextBoxPosition(c.at, {0, 130}, c.size, screen);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapTextBoxTest,
    ::testing::Values(TextBoxCase{"fits", {0, 0}, {420, 120}, {0, 130}},
                      TextBoxCase{"left edge", {-250, 0}, {420, 120}, {190, 130}},
                      TextBoxCase{"right edge", {250, 0}, {420, 120}, {-190, 130}},
                      TextBoxCase{"top", {0, 400}, {420, 120}, {0, -130}},
                      TextBoxCase{"wider than the screen", {100, 0}, {600, 120}, {-100, 130}}),
    [](const auto& row) {
        std::string n = row.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
}  // namespace dusk::test
