// Summoning by touch and by auto battle: the cards, the touch routine under a moving finger,
// the recruit grant, the auto-battle picks, the summon point and the saved switch.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/ManaController.h"
#include "battle/flow/ManaSpenderView.h"
#include "battle/flow/TouchArea.h"
#include "core/units/TargetLookup.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Preferences.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using battle::AutoBattleController;
using battle::ManaController;
using battle::ManaSpenderView;

// Runs the summoning code in a live scene: pointer events go in through engine::Input, and the
// results are read back from the minion registry and the card counts. SetUp registers BuildCard
// under this key. Build then wires a ManaController to a touch field, a card bar and, on request,
// an AutoBattleController, and runs one frame, so the cards exist when it returns. Tests that need
// cards therefore fill context.team before calling Build. Sixty frames make one second here, so
// the frame counts below are also durations.
constexpr const char* kCard = "test/SummonCard";

// A card with a count text, a selection frame and three groups of five rank pips.
void BuildCard(engine::SceneObject& root) {
    auto& view = root.AddComponent<ManaSpenderView>();
    view.countTMP = &root.CreateChild("Count").AddComponent<engine::ui::Label>();
    view.countTMP->raycastTarget = false;  // the bar is not laid out here: keep it off the field
    view.selectedUI = &root.CreateChild("Selected");
    engine::SceneObject& ranks = root.CreateChild("Ranks");
    // Three groups of five give room for ranks 1 to 15; the view gets only the parent object and
    // finds groups and pips as its children, in this order.
    for (int g = 0; g < 3; ++g) {
        engine::SceneObject& group = ranks.CreateChild("Group" + std::to_string(g));
        for (int p = 0; p < 5; ++p) group.CreateChild("Pip" + std::to_string(p));
    }
    view.Ranks = &ranks;
}

class SummoningTest : public ArenaFixture {
  public:
    SummoningTest() : ArenaFixture(3) {}
    void SetUp() override {
        ArenaFixture::SetUp();
        // A saved switch outlives the scene, and a controller that finds a 1 here starts switched
        // on, so the key is removed before the test and again after it.
        platform::Preferences::Delete(AutoBattleController::kPreferenceKey);
        engine::Prefabs::Register(kCard, BuildCard);
    }
    void TearDown() override {
        platform::Preferences::Delete(AutoBattleController::kPreferenceKey);
        ArenaFixture::TearDown();
    }
    Minion TeamMinion(GeneratorType type, int level, int capacity) {
        Minion m = arena->MakeMinion(type, level);
        // The single entry becomes the card's starting count, which is why a capacity of 50 is
        // later checked as 50 minus the summons.
        m.spawnCap = {capacity};
        return m;
    }
    // The battlefield fills the screen above y = 200 (screen points, origin lower left).
    ManaController& Build(bool withAutoBattle = false) {
        engine::Scene& scene = *engine::Scenes::Active();
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        engine::SceneObject& field = canvas.CreateChild("Field");
        auto& rt = engine::ui::RectOf(field);
        // With anchors and pivot at zero, position and size read directly as the rectangle: x from
        // 0 to 540, y from 200 to 960. So {270, 500} lies on the field and {270, 100} below it.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = {540, 760};
        rt.SetAnchoredPosition({0, 200});
        // The image is invisible but gives the raycaster a graphic to hit on the field.
        field.AddComponent<engine::ui::Image>().color = engine::Color::Clear();
        area = &field.AddComponent<battle::TouchArea>();
        bar = &canvas.CreateChild("Bar");
        if (withAutoBattle) {
            autoBattle = &scene.CreateObject("Auto").AddComponent<AutoBattleController>();
            maxY = &scene.CreateObject("MaxY");
            maxY->transform().SetPosition({0, 3, 0});
            autoBattle->maxYRef = maxY;
        }
        auto& mana = scene.CreateObject("Mana").AddComponent<ManaController>();
        // The cards go into a child, while the bar itself is handed over as the layout; the bar is
        // the object that gets switched off when the team is empty.
        mana.container = &bar->CreateChild("Cards");
        mana.viewTemplate.prefab = kCard;
        mana.verticalLayout = bar;
        mana.touchArea = area;
        mana.spawner = arena->minionSpawner;
        // Tests autoBattle rather than the parameter; the pointer is null unless the branch above
        // ran. The link is made before the first frame, so no update runs half wired.
        if (autoBattle) autoBattle->manaController = &mana;
        Frames(1);
        engine::ui::UiSystem::Refresh();
        return mana;
    }
    // Counts the minions registered now, not the summons made so far; the two agree only while no
    // minion has left the registry.
    static size_t Summoned() { return battle::misc::TargetLookup::Minions().size(); }
    // Leaves the pointer down, so the caller decides when the touch ends by sending PointerUp.
    static void Press(engine::Vec2 p) {
        engine::Input::PointerMove(p);
        engine::Input::PointerDown(p);
    }

    battle::TouchArea* area = nullptr;
    engine::SceneObject* bar = nullptr;
    // This and autoBattle stay null unless the test called Build(true).
    engine::SceneObject* maxY = nullptr;
    AutoBattleController* autoBattle = nullptr;
};

TEST_F(SummoningTest, AnEmptyTeamHidesTheBarAndTouchesDoNothing) {
    ManaController& mana = Build();
    EXPECT_TRUE(mana.Spenders().empty());
    EXPECT_FALSE(bar->activeSelf());
    Press({270, 500});
    // Held as long as in the next test, where a card in the team gives about five summons in this
    // time.
    Frames(30);
    engine::Input::PointerUp({270, 500});
    Frames(2);
    EXPECT_EQ(Summoned(), 0u);
}

TEST_F(SummoningTest, AFingerOffTheFieldPausesSummoningUntilItComesBack) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 50)};
    ManaController& mana = Build();
    ASSERT_EQ(mana.Spenders().size(), 1u);
    ASSERT_EQ(mana.Selected(), mana.Spenders()[0]);
    Press({270, 500});
    Frames(30);  // half a second: about five summons
    const size_t held = Summoned();
    EXPECT_GE(held, 4u);
    // Half a second at about one summon every 0.1 s gives five; one more or less is allowed for
    // the frame at which the hold begins.
    EXPECT_LE(held, 6u);
    engine::Input::PointerMove({270, 100});  // onto the card bar, off the field
    Frames(30);
    // The touch goes on while its position is refused. That is what lets summoning resume below
    // without a new press.
    EXPECT_TRUE(area->Touching());
    EXPECT_FALSE(area->IsValid());
    const size_t outside = Summoned();
    EXPECT_LE(outside, held + 1);  // at most the one already due
    engine::Input::PointerMove({270, 600});
    Frames(30);
    EXPECT_GT(Summoned(), outside + 3);
    engine::Input::PointerUp({270, 600});
    Frames(2);
    const size_t released = Summoned();
    Frames(30);
    EXPECT_EQ(Summoned(), released);
    // Each summon costs exactly one from the card, so the count and the registry must add up to
    // 50.
    EXPECT_EQ(mana.Spenders()[0]->Count(), 50 - static_cast<int>(released));
}

// A tap: the finger is lifted after `heldFrames` frames (0: in the frame it came down) at
// `release`. The hold looks at the finger one frame after the press; a tap over before that
// summons once where it was lifted, over the field only.
struct TapCase {
    const char* name;
    int heldFrames;
    engine::Vec2 release;
    size_t summoned;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapTest : public SummoningTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, ATapSummonsOnceWhereTheFingerLifts) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 50)};
    ManaController& mana = Build();
    Press({270, 500});
    // With 0 no frame runs between press and lift, so the controller first looks when the touch is
    // already over.
    if (GetParam().heldFrames > 0) Frames(GetParam().heldFrames);
    engine::Input::PointerMove(GetParam().release);
    engine::Input::PointerUp(GetParam().release);
    Frames(1);
    // Only a lift in the same frame can end away from the press point, here {300, 600} against
    // {270, 500}; the held cases lift where they pressed, so their position would prove nothing.
    if (GetParam().summoned == 1 && GetParam().heldFrames == 0) {
        ASSERT_EQ(Summoned(), 1u);
        const engine::Vec3 want = area->WorldPoint(GetParam().release);
        const engine::Vec3 got =
            battle::misc::TargetLookup::Minions().begin()->second.target.get()->Position();
        EXPECT_NEAR(got.x, want.x, 0.1f);
        EXPECT_NEAR(got.y, want.y, 0.1f);
    }
    // Half a second more would expose a hold that kept running after the lift, or a tap counted a
    // second time.
    Frames(30);
    EXPECT_EQ(Summoned(), GetParam().summoned);
    EXPECT_EQ(mana.Spenders()[0]->Count(), 50 - static_cast<int>(GetParam().summoned));
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapTest,
    ::testing::Values(TapCase{"LiftedInTheSameFrame", 0, {300, 600}, 1},
                      TapCase{"LiftedOffTheField", 0, {270, 100}, 0},
                      TapCase{"HeldOneFrame", 1, {270, 500}, 1},
                      TapCase{"HeldTwoFramesSummonsByTheHoldOnly", 2, {270, 500}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The expected values follow group = (rank - 1) / 5 and pips = (rank - 1) % 5 + 1. Rank 7 gives
// group 1 with 2 pips; ranks 5 and 6 stand on either side of a group change.
struct RankCase {
    int rank;
    size_t group;
    size_t pips;
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << "rank " << c.rank; }

class RankPipsTest : public SummoningTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankPipsTest, RanksComeAsUpToFivePipsPerGroup) {
    engine::SceneObject& card = engine::Prefabs::Instantiate(kCard);
    auto* view = card.GetComponent<ManaSpenderView>();
    battle::ManaSpenderModel model;
    model.rank = GetParam().rank;
    model.count = 1;
    view->Init(model);
    const std::vector<engine::SceneObject*> groups = view->Ranks->children();
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g]->activeSelf(), g == GetParam().group) << "group " << g;
        size_t shown = 0;
        for (engine::SceneObject* pip : groups[g]->children()) shown += pip->activeSelf();
        // activeSelf ignores the parent, so pips in a hidden group must be switched off
        // themselves, not merely hidden along with it.
        EXPECT_EQ(shown, g == GetParam().group ? GetParam().pips : 0u) << "group " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranks, RankPipsTest,
                         ::testing::Values(RankCase{1, 0, 1}, RankCase{5, 0, 5}, RankCase{6, 1, 1},
                                           RankCase{7, 1, 2}, RankCase{11, 2, 1}),
                         [](const auto& p) { return "Rank" + std::to_string(p.param.rank); });

TEST_F(SummoningTest, WithoutASpawnerATapSpendsNothing) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 50)};
    ManaController& mana = Build();
    mana.spawner = nullptr;
    // Selecting the card that is already selected clears the selection, so Select is called only
    // when it is needed.
    if (mana.Selected() != mana.Spenders()[0]) mana.Select(mana.Spenders()[0]);
    ASSERT_EQ(mana.Selected(), mana.Spenders()[0]);
    EXPECT_FALSE(mana.SpawnMinion({0, 1, 0}));
    EXPECT_EQ(mana.Spenders()[0]->Count(), 50) << "nothing summoned, nothing spent";
    EXPECT_EQ(Summoned(), 0u);
}

TEST_F(SummoningTest, RecruitsAreAShareOfTheStartCapacityRoundedUp) {
    engine::SceneObject& card = engine::Prefabs::Instantiate(kCard);
    auto* view = card.GetComponent<ManaSpenderView>();
    battle::ManaSpenderModel model;
    model.count = 0;
    model.maxCount = 5;
    view->Init(model);
    view->AddRecruits(0.5f, nullptr);  // no burst source: nothing
    EXPECT_EQ(view->Count(), 0);
    view->AddRecruits(0.5f, &card);
    // Half of 5 is 2.5, rounded up to 3. The share is taken from maxCount, not from the current
    // count, which is 0 here.
    EXPECT_EQ(view->Count(), 3);
    view->AddRecruits(1.0f, &card);  // past the capacity
    // maxCount is the base of the share and no upper limit: 3 + 5 = 8 is kept.
    EXPECT_EQ(view->Count(), 8);
    EXPECT_TRUE(view->TrySpend());
    EXPECT_EQ(view->Count(), 7);
}

TEST_F(SummoningTest, AutoBattlePicksRandomThenTheStrongestInTurn) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 4),
                    TeamMinion(GeneratorType::Zombie, 60, 4),
                    TeamMinion(GeneratorType::Zombie, 30, 4)};
    ManaController& mana = Build(true);
    ASSERT_EQ(mana.Spenders().size(), 3u);
    battle::IManaSpenderView* strongest = mana.Spenders()[1];
    battle::IManaSpenderView* second = mana.Spenders()[2];
    ASSERT_GT(strongest->Minion()->PowerWithEquipment(), second->Minion()->PowerWithEquipment());
    mana.Select(nullptr);
    const auto pick = [&] {
        autoBattle->NextMinion();
        battle::IManaSpenderView* picked = mana.Selected();
        EXPECT_NE(picked, nullptr);
        if (picked) {
            EXPECT_TRUE(picked->TrySpend());
        }
        mana.Select(picked);  // cleared, as after a summon
        return picked;
    };
    std::vector<battle::IManaSpenderView*> picks;
    // Turns alternate, random on picks 0 and 2, strongest on 1 and 3. Even if both random turns
    // hit the strongest card, three of its four are spent before the last pick, so that pick can
    // still pay.
    for (int i = 0; i < 4; ++i) picks.push_back(pick());
    EXPECT_EQ(picks[1], strongest);
    EXPECT_EQ(picks[3], strongest);
    // Spent cards are no candidates: the next best leads.
    while (strongest->TrySpend()) {
    }
    // Uses up the random turn so that the next pick is a strongest one. The second card has lost
    // at most three of its four by then and can still be chosen.
    pick();
    EXPECT_EQ(pick(), second);
}

TEST_F(SummoningTest, TheSummonPointFollowsTheNearestEnemyBelowTheCeiling) {
    ManaController& mana = Build(true);
    (void)mana;
    // No enemies: half a unit above the reference point, the origin without a necromancer.
    engine::Vec3 p = autoBattle->SpawnPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    arena->AddEnemy(EnemyType::Infantry, 1, 5);  // above the ceiling at 3
    Frames(1);
    p = autoBattle->SpawnPosition();
    EXPECT_NEAR(p.x, 1, 0.05);
    // The point lies 0.3 below the enemy, about 4.7 here, which is over the ceiling; the result is
    // then the ceiling itself, not 0.3 below it.
    EXPECT_FLOAT_EQ(p.y, 3);
    arena->AddEnemy(EnemyType::Archer, -0.5f, 1);  // nearer, below the ceiling
    Frames(1);
    // Looks the archer up as the lowest enemy and compares with its current position, since it may
    // have moved during the frame.
    battle::ITargetable* archer = nullptr;
    for (auto& [id, e] : battle::misc::TargetLookup::Enemies())
        if (!archer || e.target->Position().y < archer->Position().y) archer = e.target.get();
    p = autoBattle->SpawnPosition();
    EXPECT_FLOAT_EQ(p.x, archer->Position().x);
    EXPECT_FLOAT_EQ(p.y, archer->Position().y - 0.3f);
}

TEST_F(SummoningTest, TheSwitchIsSavedAtOnceAndTheNextBattleStartsWithIt) {
    Build(true);
    EXPECT_FALSE(autoBattle->IsActive());
    autoBattle->ToggleAutoBattle();
    // No frame runs between the toggle and this read, so a save put off until a later update would
    // fail here.
    EXPECT_EQ(platform::Preferences::GetInt(AutoBattleController::kPreferenceKey), 1);
    auto& next =
        engine::Scenes::Active()->CreateObject("Next").AddComponent<AutoBattleController>();
    Frames(1);
    EXPECT_TRUE(next.IsActive());
}

TEST_F(SummoningTest, AutoBattleSummonsOnceASecondAtMostAndTakesOverTheCards) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 20)};
    ManaController& mana = Build(true);
    autoBattle->SetActive(true);
    Frames(1);
    EXPECT_EQ(mana.Selected(), nullptr);  // turning it on clears the selection
    EXPECT_EQ(Summoned(), 1u);            // the first summon comes at once
    Frames(150);                          // 2.5 s more
    // Summons fall at 0, 1 and 2 seconds; the one at 3 seconds is not due yet.
    EXPECT_EQ(Summoned(), 3u);
    // Paused: nothing.
    context.paused = true;
    // Two seconds, enough for two more summons if the pause were ignored.
    Frames(120);
    EXPECT_EQ(Summoned(), 3u);
}

}  // namespace
}  // namespace dusk::test
