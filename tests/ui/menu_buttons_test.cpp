// The menu tabs and their helpers: the shop sound once per visit and never in the game's first
// second, the animated tab's two looks, the campaign tilt, the tutorial rules of the piggy-bank
// and reliquary tabs, the pop-in notice and the collapsible header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/audio/AudioManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "economy/views/ReliquaryMenuButtonController.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"
#include "shop/PiggyBankManager.h"
#include "shop/PiggyBankMenuController.h"
#include "tests/engine/ui_fixture.h"
#include "ui/MenuButton.h"
#include "ui/MenuButtonV2.h"
#include "ui/NavigationMenu.h"
#include "ui/ShowAndHide.h"
#include "ui/TitleTreeView.h"

namespace dusk {
namespace {

using engine::SceneObject;

// Presses and toggles menu tabs and small helpers, then reads what they caused: voices started,
// events raised, tweened values, animator triggers and active flags. The fixture supplies the
// clock and the audio manager they depend on, and the tests set gameTime by hand to stand before
// or after the first second. Parameterised fixtures run one set of rules over both tab classes and
// one table of tutorial cases over two gated tabs. Animated parts are checked mid-way and again
// after enough frames for the tweens to end.
class MenuTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        idle = &scene->CreateObject("IdleManager").AddComponent<IdleManager>();
        AudioManager::Build(scene->CreateObject("AudioManager"));
    }
    // Reading also stops the source, so a result covers only the voices started since the last
    // call. Calling it twice in a row gives 0 the second time.
    static int Sounds() {
        engine::AudioSource& general = *AudioManager::Instance()->GeneralGUISource;
        const int n = general.voiceCount();
        general.Stop();
        return n;
    }
    SceneObject* canvas = nullptr;
    IdleManager* idle = nullptr;
};

// Both kinds of tab share the shop, armory and press rules.
struct TabKind {
    const char* name;
    // Adds the tab to the given object and fills the three references: its armory event, its press
    // event and a function that calls its handlers. The tests can then run without naming the
    // tab's class.
    std::function<void(SceneObject&, engine::Event<>*&, engine::Event<>*&,
                       std::function<void(int, bool)>&)>
        make;
    // GoogleTest finds this by argument lookup and prints the name in failure messages instead of
    // the raw bytes.
    friend void PrintTo(const TabKind& k, std::ostream* os) { *os << k.name; }
};

// handler 0: shop, 1: armory, 2: press.
template <class T>
TabKind Kind(const char* name) {
    return {name, [](SceneObject& o, engine::Event<>*& armory, engine::Event<>*& pressed,
                     std::function<void(int, bool)>& call) {
                T& tab = o.AddComponent<T>();
                armory = &tab.OnArmoryPressed;
                pressed = &tab.OnButtonPressed;
                // Holds the tab by reference, so it may be called only while the tab's object
                // lives. A number outside 0 to 2 does nothing.
                call = [&tab](int which, bool v) {
                    if (which == 0) tab.OnValueChanged_Shop(v);
                    if (which == 1) tab.OnValueChanged_Armory(v);
                    if (which == 2) tab.ButtonPressed(v);
                };
            }};
}

class TabRules : public MenuTest, public ::testing::WithParamInterface<TabKind> {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        GetParam().make(Box(*canvas, "Tab", 0, 0, 100, 100), armory, pressed, call);
        RunFrames(1);
        // Throws away whatever the tab played while starting up, so the tests count from zero.
        Sounds();
    }
    engine::Event<>* armory = nullptr;
    engine::Event<>* pressed = nullptr;
    std::function<void(int, bool)> call;
};

TEST_P(TabRules, TheShopInTheFirstSecondIsSilentSoTheNextVisitPlaysTheSound) {
    idle->gameTime = 0.5f;
    call(0, true);
    EXPECT_EQ(Sounds(), 0);
    // Leaving ends the visit. Without it, the next call would still count as the same visit.
    call(0, false);
    idle->gameTime = 3;
    call(0, true);
    EXPECT_EQ(Sounds(), 1);
    call(0, true);  // still in the shop: once per visit
    EXPECT_EQ(Sounds(), 0);
    call(0, false);
    call(0, true);
    EXPECT_EQ(Sounds(), 1);
}

TEST_P(TabRules, ArmoryRaisesWhenSwitchedOnAndPressesCountFromTheFirstSecond) {
    int armoryRaised = 0, pressRaised = 0;
    armory->AddLambda([&] { ++armoryRaised; });
    pressed->AddLambda([&] { ++pressRaised; });
    call(1, false);
    call(1, true);
    EXPECT_EQ(armoryRaised, 1);
    // Three presses probe the rule: 0.99 is too early, switching off at 1 is no press, and
    // switching on at exactly 1 counts, so the limit is inclusive.
    idle->gameTime = 0.99f;
    call(2, true);
    idle->gameTime = 1;
    call(2, false);
    EXPECT_EQ(pressRaised, 0);
    call(2, true);
    EXPECT_EQ(pressRaised, 1);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Menu, TabRules,
                         ::testing::Values(Kind<MenuButton>("MenuButton"),
                                           Kind<MenuButtonV2>("MenuButtonV2")),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Two animated tabs in a group over a two-page swiper; the first starts selected.
class AnimatedTabTest : public MenuTest {
  protected:
    struct Tab {
        MenuButtonV2* button;
        engine::ui::Toggle* toggle;
    };
    void SetUp() override {
        MenuTest::SetUp();
        SceneObject& view = Box(*canvas, "Pages", 0, 0, 200, 200);
        swiper = &view.AddComponent<engine::ui::PageSwiper>();
        SceneObject& content = Box(view, "Content", 0, 0, 200, 200);
        for (const char* p : {"P0", "P1"}) Box(content, p, 0, 0, 200, 200);
        swiper->content = &engine::ui::RectOf(content);
        SceneObject& bar = Box(*canvas, "Bar", 0, 0, 200, 50);
        auto& group = bar.AddComponent<engine::ui::ToggleGroup>();
        for (int i = 0; i < 2; ++i) {
            SceneObject& o = Box(bar, "Tab" + std::to_string(i), 100.0f * i, 0, 100, 50);
            o.SetActive(false);  // wired before it wakes, as a builder does
            o.AddComponent<engine::ui::Image>();
            auto& toggle = o.AddComponent<engine::ui::Toggle>();
            toggle.SetGroup(&group);
            // Sets the state without raising the change event, so the tab has to take its first
            // look from the toggle and not from a notification.
            if (i == 0) toggle.SetIsOnWithoutNotify(true);
            auto make = [&](const char* n) { return &Box(o, n, 0, 0, 10, 10); };
            SceneObject* icon = make("Icon");
            auto& tab = o.AddComponent<MenuButtonV2>();
            tab.toggle = &toggle;
            tab.pageIndex = i;
            tab.scrollSnap = swiper;
            tab.layout = &o.AddComponent<engine::ui::LayoutElement>();
            // Caption, overlay and badge get a group each, so their alphas can fade and be read
            // separately.
            tab.textFadeGroup = &make("Caption")->AddComponent<engine::ui::CanvasGroup>();
            tab.unselectedOverlayFadeGroup =
                &make("Overlay")->AddComponent<engine::ui::CanvasGroup>();
            tab.notificationFadeGroup = &make("Badge")->AddComponent<engine::ui::CanvasGroup>();
            tab.iconAnimationObject = &engine::ui::RectOf(*icon);
            tabs[i] = {&tab, &toggle};
            // Only now does the tab wake, with its toggle, swiper and fade groups already in
            // place.
            o.SetActive(true);
        }
        RunFrames(1);
    }
    // iconY is the icon's anchored height, while iconX and iconSy are its horizontal and vertical
    // scale. The braces in the tests follow this field order.
    struct Look {
        float width, caption, overlay, badge, iconY, iconX, iconSy;
    };
    static Look LookOf(const MenuButtonV2& t) {
        const engine::Vec3 s = t.iconAnimationObject->object().transform().localScale();
        return {t.layout->minWidth,
                t.textFadeGroup->alpha,
                t.unselectedOverlayFadeGroup->alpha,
                t.notificationFadeGroup->alpha,
                t.iconAnimationObject->anchoredPosition().y,
                s.x,
                s.y};
    }
    static void ExpectLook(const MenuButtonV2& t, Look want) {
        const Look got = LookOf(t);
        EXPECT_FLOAT_EQ(got.width, want.width);
        EXPECT_FLOAT_EQ(got.caption, want.caption);
        EXPECT_FLOAT_EQ(got.overlay, want.overlay);
        EXPECT_FLOAT_EQ(got.badge, want.badge);
        EXPECT_FLOAT_EQ(got.iconY, want.iconY);
        EXPECT_FLOAT_EQ(got.iconX, want.iconX);
        EXPECT_FLOAT_EQ(got.iconSy, want.iconSy);
    }
    engine::ui::PageSwiper* swiper = nullptr;
    Tab tabs[2]{};
};

TEST_F(AnimatedTabTest, StartsInTheToggleStateShownAtOnce) {
    EXPECT_TRUE(tabs[0].button->seleted);
    EXPECT_FALSE(tabs[1].button->seleted);
    // Only one frame has run since the tabs woke, so these values must have been set directly.
    // Selected means twice the width, 360 against 180, with the caption visible, overlay and badge
    // faded out and the icon raised from -90 to -40.
    ExpectLook(*tabs[0].button, {360, 1, 0, 0, -40, 1.1f, 1.1f});
    ExpectLook(*tabs[1].button, {180, 0, 1, 1, -90, 1, 1});
}

TEST_F(AnimatedTabTest, TheTabThatStartedSelectedAnimatesToTheUnselectedLook) {
    // The group allows one selected tab, so this also switches the first tab off and both animate.
    tabs[1].toggle->SetIsOn(true);
    RunFrames(4);  // mid-way: widths move, the caption waits for the width tween
    EXPECT_GT(tabs[1].button->layout->minWidth, 180);
    EXPECT_LT(tabs[1].button->layout->minWidth, 360);
    EXPECT_FLOAT_EQ(tabs[1].button->textFadeGroup->alpha, 0);
    RunFrames(30);
    ExpectLook(*tabs[0].button, {180, 0, 1, 1, -90, 1, 1});
    // The tweened selected look keeps the icon's horizontal scale at 1.
    ExpectLook(*tabs[1].button, {360, 1, 0, 0, -40, 1, 1.1f});
    // The swiper follows the selected tab's pageIndex, which is 1 here.
    EXPECT_EQ(swiper->currentPage(), 1);
}

TEST_F(AnimatedTabTest, ASecondChangeCancelsTheFirstAndTheSameStateDoesNothing) {
    tabs[1].toggle->SetIsOn(true);
    // Stops part way through the first change. Tweens left running from it would pull against the
    // new ones and leave a mixed look at the end.
    RunFrames(3);
    tabs[0].toggle->SetIsOn(true);
    RunFrames(30);
    // The horizontal scale is now 1 and not the 1.1 of the start, because this tab reached its
    // selected look through the tween.
    ExpectLook(*tabs[0].button, {360, 1, 0, 0, -40, 1, 1.1f});
    ExpectLook(*tabs[1].button, {180, 0, 1, 1, -90, 1, 1});
    const size_t started = tabs[0].button->behaviourSettings.tweenIDs.size();
    // The tab is already selected, so the call must return before it starts anything; a longer
    // list of tween ids would show that it had not.
    tabs[0].button->OnValueChanged(true);
    EXPECT_EQ(tabs[0].button->behaviourSettings.tweenIDs.size(), started);
}

// Gives the menu two animators on one controller and reads the triggers it sets. No frame runs
// between a press and its check, so an animator cannot use up a trigger before it is counted.
class TiltTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu = &scene->CreateObject("Menu").AddComponent<NavigationMenu>();
        auto& controller =
            engine::Resources::Load<engine::AnimatorController>("ui/animators/NavigationTilt");
        for (int i = 0; i < 2; ++i) {
            auto& a = scene->CreateObject("Tilt").AddComponent<engine::Animator>();
            a.controller = &controller;
            menu->tiltAnimators.emplace_back(&a);
        }
        RunFrames(1);
    }
    // The triggers set since the last call, cleared again.
    int Tilts() const { return Count("tilt"); }
    int Stops() const { return Count("stop"); }
    // Adds one for each animator that has the trigger set, so 2 means both were told. Clearing it
    // here keeps an old trigger from being counted after a later press.
    int Count(const char* trigger) const {
        int n = 0;
        for (auto& a : menu->tiltAnimators) {
            n += a->IsTriggerSet(trigger) ? 1 : 0;
            a->ResetTrigger(trigger);
        }
        return n;
    }
    NavigationMenu* menu = nullptr;
};

TEST_F(TiltTest, TheCampaignTabTiltsOnceAndFromTheTabPressedBefore) {
    // index holds the tab pressed before, and 2 is the campaign tab. Starting from 0 makes the
    // press a real change, with 0 as the previous tab.
    menu->index = 0;
    menu->TabPressed(2);
    EXPECT_EQ(Tilts(), 2);
    EXPECT_EQ(menu->tiltAnimators[0]->GetInteger("previousTabIndex"), 0);
    // The campaign tab is already the current one, so nothing tilts again.
    menu->TabPressed(2);
    EXPECT_EQ(Tilts(), 0);
    // Leaving the campaign tab stops both animators and stores 4, which the next press hands over
    // as previousTabIndex.
    menu->TabPressed(4);
    EXPECT_EQ(Stops(), 2);
    menu->TabPressed(2);
    EXPECT_EQ(Tilts(), 2);
    EXPECT_EQ(menu->tiltAnimators[1]->GetInteger("previousTabIndex"), 4);
    EXPECT_EQ(menu->index, 2);
}

// The two tab rules by tutorial version, unlock flag and progress.
struct TabRuleCase {
    const char* name;
    // A player whose version is below the minimum sees the tab without conditions: 1 against 2 is
    // shown, while 2 against 2 needs the unlock or some progress.
    int playerVersion, minimum;
    bool unlocked;
    bool progress;  // piggy bank: a record past level 0; reliquary: a reliquary level
    bool shown;
};
void PrintTo(const TabRuleCase& c, std::ostream* os) { *os << c.name; }

class TutorialTabRules : public MenuTest, public ::testing::WithParamInterface<TabRuleCase> {};

TEST_P(TutorialTabRules, PiggyBankTab) {
    const TabRuleCase& c = GetParam();
    SettingsManager::Instance()->tutorialVersion = c.playerVersion;
    SettingsManager::SetPiggyBankUnlocked(c.unlocked);
    auto& bank = scene->CreateObject("PiggyBank").AddComponent<PiggyBankManager>();
    // The bank needs these frames to load; data is null-checked below before its level is
    // overwritten.
    RunFrames(2);  // loaded: a first run's record at level 0
    ASSERT_TRUE(bank.IsLoaded);
    ASSERT_NE(bank.data, nullptr);
    // Level 0 is what a fresh record holds and counts as no progress, so 2 stands for a player who
    // has used the bank.
    bank.data->Level = c.progress ? 2 : 0;
    auto& controller = scene->CreateObject("Controller").AddComponent<PiggyBankMenuController>();
    controller.minimumTutorialVersion = c.minimum;
    controller.Button = &Box(*canvas, "PiggyTab", 0, 0, 10, 10);
    RunFrames(1);
    EXPECT_EQ(controller.Button->activeSelf(), c.shown);
    // A bank without a record always shows the tab.
    bank.data.reset();
    // The same controller has to change its mind here, so the rule is applied again on later
    // frames and not just at the start. The case that waits for the unlock goes from hidden to
    // shown.
    RunFrames(1);
    EXPECT_TRUE(controller.Button->activeSelf());
}

TEST_P(TutorialTabRules, ReliquaryTab) {
    const TabRuleCase& c = GetParam();
    SettingsManager::Instance()->tutorialVersion = c.playerVersion;
    SettingsManager::SetReliquaryUnlocked(c.unlocked);
    IncomeSystem* income = IncomeSystem::Instance();
    ASSERT_NE(income, nullptr);
    income->Load();
    // Written after Load, so the level is set on the loaded data before the controller looks at
    // it.
    if (c.progress) income->RuntimeData().reliquaryCampaignLevel = 1;
    auto& controller =
        scene->CreateObject("Controller").AddComponent<ReliquaryMenuButtonController>();
    controller.minimumTutorialVersion = c.minimum;
    controller.Button = &Box(*canvas, "ReliquaryTab", 0, 0, 10, 10);
    RunFrames(1);
    EXPECT_EQ(controller.Button->activeSelf(), c.shown);
}

// One case for each way to the result: an old version, no condition met, the unlock flag alone and
// progress alone. Both tabs run all four.
INSTANTIATE_TEST_SUITE_P(
    Menu, TutorialTabRules,
    ::testing::Values(TabRuleCase{"OlderPlayerSeesItAtOnce", 1, 2, false, false, true},
                      TabRuleCase{"NewerPlayerWaitsForTheUnlock", 2, 2, false, false, false},
                      TabRuleCase{"NewerPlayerAfterTheUnlock", 3, 2, true, false, true},
                      TabRuleCase{"NewerPlayerWithProgress", 2, 2, false, true, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(MenuTest, ANoticeEnabledAgainGrowsFromZeroAndRunsTheWholeSequence) {
    SceneObject& notice = Box(*canvas, "Notice", 0, 0, 10, 10);
    auto& show = notice.AddComponent<ShowAndHide>();
    show.TweenEaseTypeUp = show.TweenEaseTypeDown = engine::Ease::Linear;
    show.TweenScale = {2, 2, 2};
    show.TweenTime = 0.1f;
    // Two tweens of 0.1 seconds followed by a wait of 0.5: the first check, after 20 frames, has
    // to fall after the tweens and within the wait.
    show.Delay = 0.5f;
    auto scale = [&] { return notice.transform().localScale().x; };
    // The second round starts from a notice that ended at scale 0 and switched itself off. It must
    // still return to 1, so the notice cannot take its current scale as its own.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            RunFrames(20);
        } else {
            // Enabling the object is all it takes to start the sequence again. One frame plus 19
            // gives the same 20 as the first round.
            notice.SetActive(true);
            RunFrames(1);
            EXPECT_GT(scale(), 0);
            EXPECT_LT(scale(), 1);
            RunFrames(19);
        }
        // Popped in and back to its own scale, waiting out the delay.
        EXPECT_NEAR(scale(), 1, 1e-4);
        EXPECT_FALSE(show.hiding);
        EXPECT_TRUE(notice.activeSelf());
        // Swelled once more, shrank to nothing and switched itself off.
        RunFrames(45);
        EXPECT_TRUE(show.hiding);
        EXPECT_FALSE(notice.activeSelf());
        EXPECT_NEAR(scale(), 0, 1e-4);
    }
}

TEST_F(MenuTest, ACollapsibleHeaderShowsPlusWhileCollapsedAndMinusWhileOpen) {
    SceneObject& header = Box(*canvas, "Header", 0, 0, 100, 20);
    header.AddComponent<engine::ui::Label>().text = "Minions";
    auto& toggle = header.AddComponent<engine::ui::Toggle>();
    header.AddComponent<TitleTreeView>();
    RunFrames(1);
    EXPECT_EQ(header.GetComponent<engine::ui::Label>()->text, "+ Minions");
    toggle.SetIsOn(true);
    RunFrames(1);
    // The sign is replaced and the title kept: a header that put the new sign before its current
    // text would read "- + Minions".
    EXPECT_EQ(header.GetComponent<engine::ui::Label>()->text, "- Minions");
}

}  // namespace
}  // namespace dusk
