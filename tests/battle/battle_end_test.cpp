// The end of a campaign battle: the defeat screen's progress, marker points, score and best
// team; the wave markers' count in real time and the state of each outcome; the victory screen's
// timing and that it acts once.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/components/EndWaveScript.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/DefeatView.h"
#include "battle/flow/VictoryView.h"
#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/MinionCardButton.h"
#include "platform/Preferences.h"
#include "tests/battle/Arena.h"
#include "tests/battle/TestContext.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

using battle::DefeatView;
using battle::EndWaveScript;
using platform::Preferences;

// Wave counts from 1 and bar is the cleared share of that wave, from 0 to 1. The expected value is
// the waves before plus the bar, divided by the number of waves, and never below 0.04.
struct ProgressCase {
    const char* name;
    int wave, waves;
    float bar;
    float expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class DefeatProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(DefeatProgressTest, CountsTheWavesBeforeAndThePartCleared) {
    const ProgressCase& c = GetParam();
    EXPECT_FLOAT_EQ(DefeatView::Progress(c.wave, c.waves, c.bar), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefeatProgressTest,
    ::testing::Values(ProgressCase{"FirstWaveUntouchedShowsTheLeast", 1, 4, 0, 0.04f},
                      ProgressCase{"FirstWaveBarelyTouchedStillTheLeast", 1, 4, 0.1f, 0.04f},
                      ProgressCase{"ThirdOfFourHalfway", 3, 4, 0.5f, 0.625f},
                      ProgressCase{"LastWaveNearlyDone", 4, 4, 0.9f, 0.975f}),
    [](const auto& p) { return std::string(p.param.name); });

// Marker i of n stands at 100 * i / n, so the last one is at 100. With no waves the list must come
// back empty rather than divide by zero.
TEST(DefeatMarkersTest, FourWavesGiveAQuarterEach) {
    EXPECT_EQ(DefeatView::PercentagePoints(4), (std::vector<float>{25, 50, 75, 100}));
    EXPECT_TRUE(DefeatView::PercentagePoints(0).empty());
}

TEST(DefeatScoreTest, SumsEarlierWavesIn64BitsAndThePartOfTheCurrentOne) {
    Arena arena(4);
    const Enemy infantry = arena.MakeEnemy(EnemyType::Infantry, 1);
    const double health = infantry.Health();
    ASSERT_GT(health, 0);
    // Enough enemies that the first wave alone is past what 32 bits hold.
    const int32_t many = static_cast<int32_t>(3e9 / health) + 1;
    // The cast drops the fraction of 3e9 / health and the added 1 makes up for it, so the first
    // wave's total passes 3e9 while the largest 32-bit value is 2147483647.
    const std::vector<Wave> waves = {Wave{{{many, infantry}}}, Wave{{{2, infantry}}},
                                     Wave{{{5, infantry}}}};
    // The product is taken in double and truncated once, for the whole wave. Truncating the health
    // of a single enemy first would give a different sum as soon as that health has a fraction.
    const int64_t first = static_cast<int64_t>(health * many);
    EXPECT_GT(first, std::numeric_limits<int32_t>::max());
    // In wave 1 nothing comes before, so only the share of the current wave counts: 1000 * 0.5 =
    // 500.
    EXPECT_EQ(DefeatView::CalculateTotalDamage(waves, 1, 1000, 0.5f), 500);
    // In wave 3 the two earlier waves count in full and the current one adds 1000 * 0.25 = 250.
    // The current wave's health is the 1000 passed in, so the five enemies listed for it play no
    // part in the sum.
    EXPECT_EQ(DefeatView::CalculateTotalDamage(waves, 3, 1000, 0.25f),
              first + static_cast<int64_t>(health * 2) + 250);
    engine::Engine::Get().Reset();
}

// The best score and the team that made it, kept per stage in the preferences.
class DefeatHighScoreTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Start();
        BagObject* team = InventoryManager::TeamBag();
        ASSERT_NE(team, nullptr);
        // Four members with one-letter IDs. The stored team is these IDs in bag order joined with
        // '#', which is why the cases below expect "a#b#c#d".
        for (const char* id : {"a", "b", "c", "d"}) {
            auto item = std::make_shared<Item>();
            item->ID = id;
            item->Level = 3;
            team->Container.Items.push_back(std::make_shared<BagSlot>(id, item, 1));
        }
        battle::BattleManager::Instance()->bag = team;
        auto& o = engine::Scenes::Active()->CreateObject("Defeat");
        // The object stays inactive while its labels and cards are attached, so the view first
        // wakes with its parts in place.
        o.SetActive(false);
        view = &o.AddComponent<DefeatView>();
        view->totalDamage = &o.CreateChild("Score").AddComponent<engine::ui::Label>();
        view->bestDamage = &o.CreateChild("Best").AddComponent<engine::ui::Label>();
        // One card fewer than the team has members, so a full team must be cut to the first three
        // instead of running past the cards.
        for (int i = 0; i < 3; ++i)
            view->minions.emplace_back(
                &o.CreateChild("Card" + std::to_string(i)).AddComponent<MinionCardButton>());
        o.SetActive(true);
        RunFrames(1);
    }
    // Reads back what the player would see, one entry a card in card order. A card that is hidden
    // or has no slot gives "-", so a leftover from an earlier team would show up as an ID.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& card : view->minions)
            out.push_back(card->object().activeSelf() && card->Slot ? card->Slot->ID : "-");
        return out;
    }
    DefeatView* view = nullptr;
};

// One stored best, one new score and what must be stored and shown afterwards. The score is 64-bit
// while the stored best is 32-bit, and the last case depends on that difference.
struct HighScoreCase {
    const char* name;
    int32_t best;  // -1: none stored
    const char* team;
    int64_t score;
    int32_t storedBest;
    const char* storedTeam;
    std::vector<std::string> cards;
};
void PrintTo(const HighScoreCase& c, std::ostream* os) { *os << c.name; }

// The parameter is mixed in here and not in the base fixture, so that the plain tests below can
// use the same set-up without a parameter.
class DefeatHighScoreCases : public DefeatHighScoreTest,
                             public ::testing::WithParamInterface<HighScoreCase> {};

TEST_P(DefeatHighScoreCases, KeepsOrReplacesTheBestAndItsTeam) {
    const HighScoreCase& c = GetParam();
    // The exact text of the key matters: under another spelling, a best score already saved on a
    // device would no longer be found.
    const std::string key = view->HighScorePlayerPrefsKey();
    const std::string teamKey = view->HighScoreTeamPlayerPrefsKey();
    EXPECT_EQ(key, "HighScore_0_0");
    // A negative best leaves both preferences unwritten, which differs from a stored best of 0.
    if (c.best >= 0) {
        Preferences::SetInt(key, c.best);
        Preferences::SetString(teamKey, c.team);
    }
    view->ShowHighScore(c.score);
    // The fallback of -1 makes a score that was never written fail the comparison instead of
    // passing as some valid score.
    EXPECT_EQ(Preferences::GetInt(key, -1), c.storedBest);
    EXPECT_EQ(Preferences::GetString(teamKey), c.storedTeam);
    EXPECT_EQ(Shown(), c.cards) << "at most as many as there are cards";
    // The text is made from the full 64-bit score, so a score of 5,000,000,000 must be shown whole
    // even though the stored best is capped.
    EXPECT_NE(view->totalDamage->text.find(NumberFilter::Format(static_cast<double>(c.score))),
              std::string::npos);
}

// For the stored team "b#x", b is found in the bag and x is not, so one card is filled and the
// other two stay empty. The huge score must be capped at 2147483647; plain narrowing to 32 bits
// would wrap it to 705032704.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefeatHighScoreCases,
    ::testing::Values(
        HighScoreCase{"NoBestYetStoresScoreAndTeam", -1, "", 500, 500, "a#b#c#d", {"a", "b", "c"}},
        HighScoreCase{"LowerScoreKeepsBestAndTeam", 900, "b#x", 500, 900, "b#x", {"b", "-", "-"}},
        HighScoreCase{"HigherScoreReplacesBoth", 300, "b", 500, 500, "a#b#c#d", {"a", "b", "c"}},
        HighScoreCase{"HugeScoreStoredAtTheLargestNotNegative",
                      10,
                      "",
                      5'000'000'000,
                      2147483647,
                      "a#b#c#d",
                      {"a", "b", "c"}}),
    [](const auto& p) { return std::string(p.param.name); });

// While nothing is drawn (a simulated battle) the best score and its team are stored at once
// but the two score texts wait; the first frame drawn shows the latest score and best.
TEST_F(DefeatHighScoreTest, TheScoreTextsWaitForAFrameThatIsDrawn) {
    // The flag is shared by the whole process, so its old value is kept and put back at the end
    // for the tests that follow.
    const bool was = engine::DrawList::wanted();
    engine::DrawList::SetWanted(false);
    // The lower score comes second on purpose: the latest score is then 400 and the best 700, and
    // the two texts can't pass by showing the same number.
    view->ShowHighScore(700);
    view->ShowHighScore(400);
    EXPECT_EQ(Preferences::GetInt(view->HighScorePlayerPrefsKey(), -1), 700);
    EXPECT_EQ(Preferences::GetString(view->HighScoreTeamPlayerPrefsKey()), "a#b#c#d");
    RunFrames(1);
    EXPECT_EQ(view->totalDamage->text, "");
    EXPECT_EQ(view->bestDamage->text, "");
    engine::DrawList::SetWanted(true);
    RunFrames(1);
    EXPECT_NE(view->totalDamage->text.find(NumberFilter::Format(400.0)), std::string::npos);
    EXPECT_NE(view->bestDamage->text.find(NumberFilter::Format(700.0)), std::string::npos);
    // 900 beats the stored 700, so both texts must change, and they are read with no frame run in
    // between.
    view->ShowHighScore(900);
    EXPECT_NE(view->totalDamage->text.find(NumberFilter::Format(900.0)), std::string::npos)
        << "drawn: written at once";
    EXPECT_NE(view->bestDamage->text.find(NumberFilter::Format(900.0)), std::string::npos);
    engine::DrawList::SetWanted(was);
}

// A defeat screen over a context of the test's own, as a second loss in one scene shows it.
class LossView : public DefeatView {
  public:
    // Borrowed, not owned. It is set while the object is still inactive, before the view can ask
    // for its context.
    battle::IBattleContext* lost = nullptr;

  protected:
    battle::IBattleContext* LostContext() override { return lost; }
    // Left empty so that a loss staged here is not reported onwards.
    void ReportLoss() override {}
};

TEST_F(DefeatHighScoreTest, ASecondLossShowsOneSetOfWaveMarkers) {
    // The marker prefab is reduced to the one component that the count below looks for.
    engine::Prefabs::Register(
        "TestWaveMarker", [](engine::SceneObject& root) { root.AddComponent<EndWaveScript>(); });
    TestContext context;
    context.waves.resize(3);
    auto& o = engine::Scenes::Active()->CreateObject("Loss");
    o.SetActive(false);
    auto& loss = o.AddComponent<LossView>();
    loss.lost = &context;
    loss.view = &o.CreateChild("View");
    loss.wavesHolder = &o.CreateChild("Waves");
    // This child is in the holder before any marker, so it ends up last only if the view moves it
    // behind the markers it adds.
    loss.emptyWave = &loss.wavesHolder->CreateChild("Top");
    loss.waveTemplate.prefab = "TestWaveMarker";
    o.SetActive(true);
    RunFrames(1);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        loss.NecromancerDied(&context);
        RunFrames(1);
        size_t markers = 0;
        // The holder also contains the "Top" child, so the markers are told apart by their
        // component. Without clearing between losses, the second round would count six.
        for (engine::SceneObject* child : loss.wavesHolder->children())
            if (child->GetComponent<EndWaveScript>()) ++markers;
        EXPECT_EQ(markers, 3u) << "one marker a wave";
        EXPECT_EQ(loss.waves.size(), 3u);
        EXPECT_EQ(loss.wavesHolder->children().back(), loss.emptyWave.get());
    }
    // Time scale is global, so it goes back to 1 whatever the loss screen left it at.
    engine::Time::SetScale(1);
    engine::Engine::DestroyNow(o);  // it listens to the context, which ends with the test
}

// "Defeated by" shows, with the portrait, once the bar has run, and only when an enemy is named.
TEST_F(DefeatHighScoreTest, TheDefeatedByWordsShowOnlyWithAKillerToName) {
    TestContext context;
    context.waves.resize(2);
    for (const char* killer : {"Archer", ""}) {
        SCOPED_TRACE(killer);
        auto& o = engine::Scenes::Active()->CreateObject("Loss");
        o.SetActive(false);
        auto& loss = o.AddComponent<LossView>();
        loss.lost = &context;
        loss.view = &o.CreateChild("View");
        loss.defeatedByImg = &o.CreateChild("Killer").AddComponent<engine::ui::Image>();
        loss.defeatedByCaption = &o.CreateChild("DefeatedBy");
        o.SetActive(true);
        RunFrames(1);
        loss.NecromancerDied(&context);
        // The view is handed the address of this model. It is a local of the loop body and so
        // outlives the frames run below, during which the words appear.
        const battle::DefeatViewModel model(1, killer);
        loss.SetData(&model);
        EXPECT_FALSE(loss.defeatedByCaption->activeSelf()) << "not before the bar has run";
        // At 1/60 s a frame this is 10 s, and it has to cover the whole sequence before the result
        // is read.
        RunFrames(600);  // real time: the bar, the walk and the fade
        const bool named = *killer != '\0';
        EXPECT_EQ(loss.defeatedByCaption->activeSelf(), named);
        EXPECT_EQ(loss.defeatedByImg->enabled(), named);
        engine::Time::SetScale(1);
        engine::Engine::DestroyNow(o);
    }
}

// The lost wave's marker counts down in real time, so it runs while the game is stopped.
class WaveMarkerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        auto& o = engine::Scenes::Active()->CreateObject("Marker");
        marker = &o.AddComponent<EndWaveScript>();
        marker->healthText = &o.CreateChild("Text").AddComponent<engine::ui::Label>();
        // With game time at a standstill, a countdown driven by it would stay at 100 and the test
        // would fail.
        engine::Time::SetScale(0);
    }
    EndWaveScript* marker = nullptr;
};

TEST_F(WaveMarkerTest, ALossAt63CountsFrom100DownTo37WithinTwoSeconds) {
    marker->SetUp(false, 0.63f);
    marker->SetUp(false, 0.2f);  // a second loss while counting is ignored
    std::vector<int> seen;
    // 130 frames are about 2.17 s, a little over the two seconds of the count, so the final value
    // is reached before the loop ends.
    for (int frame = 0; frame < 130; ++frame) {
        const std::string& t = marker->healthText->text;
        ASSERT_FALSE(t.empty());
        ASSERT_EQ(t.back(), '%');
        const int v = std::stoi(t);
        // Only changes are recorded, so the list holds the distinct steps and not one entry for
        // each frame.
        if (seen.empty() || seen.back() != v) seen.push_back(v);
        RunFrames(1);  // 1/60 s of real time, none of game time
    }
    EXPECT_EQ(seen.front(), 100);
    EXPECT_EQ(seen.back(), 37);
    // Walking the list backwards must give ascending numbers, which is the same as never rising
    // from first to last.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend())) << "it only counts down";
    EXPECT_GT(seen.size(), 10u) << "in steps";
    EXPECT_FALSE(marker->countingDown);
}

struct CountCase {
    int end;
    double elapsed;
    int expected;
};

// The value is 100 minus end times the elapsed share of the duration, which stops at 1. For 63
// after 1 of 2 s that is 68.5, and the tie goes to the even 68; after 0.5 s it is 84.25, so 84;
// after 5 s it stays at 37.
TEST(WaveMarkerCountTest, RunsLinearlyAndRoundsHalvesToEven) {
    const CountCase cases[] = {{63, 0, 100}, {63, 1, 68},   {63, 2, 37}, {63, 5, 37},
                               {50, 1, 75},  {63, 0.5, 84}, {0, 1, 100}};
    for (const CountCase& c : cases)
        EXPECT_EQ(EndWaveScript::CountValue(c.end, c.elapsed, 2), c.expected)
            << c.end << " at " << c.elapsed;
}

// The marker template's animator has a state for each outcome, played once game time runs.
struct MarkerStateCase {
    const char* name;
    bool victory;
    const char* state;
};
void PrintTo(const MarkerStateCase& c, std::ostream* os) { *os << c.name; }

class WaveMarkerStateTest : public WaveMarkerTest,
                            public ::testing::WithParamInterface<MarkerStateCase> {};

TEST_P(WaveMarkerStateTest, PlaysTheStateOfItsOutcome) {
    const MarkerStateCase& c = GetParam();
    auto& animator = marker->object().AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/WaveMarker");
    marker->animator = &animator;
    // One frame lets the animator enter its starting state, so that the later check proves a
    // change and not a state it was in from the start.
    RunFrames(1);
    ASSERT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
    marker->SetUp(c.victory, 0.5f);
    // The outcome was set with the clock stopped; the animator needs game time to pass before it
    // can leave Idle.
    engine::Time::SetScale(1);
    RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName(c.state));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WaveMarkerStateTest,
                         ::testing::Values(MarkerStateCase{"Won", true, "Win"},
                                           MarkerStateCase{"Lost", false, "Loss"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The victory screen of the tutorial shows at once, the others after 3 s of game time; a second
// call grants and reports nothing more.
struct VictoryCase {
    // The name becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    bool tutorial;
    double shownAfter;
};
void PrintTo(const VictoryCase& c, std::ostream* os) { *os << c.name; }

class VictoryTimingTest : public EngineTest, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryTimingTest, ShowsOnTimeAndActsOnce) {
    const VictoryCase& c = GetParam();
    LoadEmptyScene();
    int victories = 0;
    EventManager::STAGE_VICTORY.AddLambda([&](const EventSender&) { ++victories; });
    auto& o = engine::Scenes::Active()->CreateObject("Victory");
    o.SetActive(false);
    auto& victory = o.AddComponent<battle::VictoryView>();
    victory.view = &o.CreateChild("Panel");
    victory.tutorial = c.tutorial;
    auto& stage = o.CreateChild("Stage").AddComponent<engine::ui::Label>();
    victory.stageTMP = &stage;
    o.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(stage.text.empty()) << "nothing is filled in before the battle is won";
    victory.Show();
    EXPECT_FALSE(stage.text.empty()) << "the stage line is filled in when won";
    // The repeated call must neither raise the victory event again nor restart the wait.
    victory.Show();
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(victory.view->activeSelf(), c.shownAfter == 0);
    if (c.shownAfter > 0) {
        // 28 frames of 0.1 s reach 2.8 s, just before the panel is due, and the three after them
        // reach 3.1 s. Staying clear of exactly 3 s keeps rounding in the summed steps from
        // deciding the result.
        RunFrames(static_cast<int>(c.shownAfter * 10) - 2, 0.1);
        EXPECT_FALSE(victory.view->activeSelf()) << "before " << c.shownAfter << " s";
        RunFrames(3, 0.1);
        EXPECT_TRUE(victory.view->activeSelf());
    }
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0) << "the game stops under the screen";
    EXPECT_EQ(victories, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, VictoryTimingTest,
                         ::testing::Values(VictoryCase{"TutorialAtOnce", true, 0},
                                           VictoryCase{"StageAfterThreeSeconds", false, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
