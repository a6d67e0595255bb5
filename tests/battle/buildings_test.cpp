// Destructible buildings and what reaches them, the battle scene's own question dialog and the
// race mark.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "abilities/framework/AbilityInterfaces.h"
#include "battle/buildings/DestroyDestructibles.h"
#include "battle/buildings/TargetDestructable.h"
#include "battle/buildings/TargetableBuilding.h"
#include "battle/components/ConfirmationController.h"
#include "core/events/EventManager.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/ConfirmationPrefab.h"
#include "ui/ConfirmationView.h"
#include "ui/RaceTypeController.h"

namespace dusk {
namespace {

using battle::TargetableBuilding;
using engine::SceneObject;

// An auto attack that accepts or refuses what it is offered and remembers its target.
class FakeAutoAttack : public engine::Behaviour, public battle::IAutoAttackComponent {
  public:
    // This flag alone decides what IsValid answers, so a test picks acceptance or refusal without
    // setting up real targeting rules.
    bool accepts = true;
    // A plain pointer that tests write directly or the code under test writes through
    // OverrideTarget. InRange, HasValidTarget and CachedTarget all derive from it, so they cannot
    // disagree.
    battle::ITargetable* target = nullptr;
    engine::Event<battle::IEnergyGenerator*, int32_t>& EnergyGenerated() override {
        return energy_;
    }
    bool InRange() const override { return target != nullptr; }
    float Range() const override { return 1; }
    battle::ITargetable* CachedTarget() const override { return target; }
    bool IsValid(battle::ITargetable*) const override { return accepts; }
    bool HasValidTarget() const override { return target != nullptr; }
    void OverrideTarget(battle::ITargetable* t) override { target = t; }

  private:
    engine::Event<battle::IEnergyGenerator*, int32_t> energy_;
};

// Gives the tests an empty scene, a countable effect prefab and a count of destruction events.
// Tests place houses with Building, run frames so that the components start, then strike through
// Hit.
class BuildingsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        scene = &LoadEmptyScene();
        // The prefab does nothing but name its object, and that name is what DustCount looks for.
        engine::Prefabs::Register("test/Dust", [](SceneObject& o) { o.name = "Dust"; });
        effects = &scene->CreateObject("Effects");
        // The event is reached through the class and not through the scene, so the handler is kept
        // for removal. The lambda captures the fixture and must not stay subscribed once the
        // fixture is gone.
        handler =
            EventManager::BUILDING_DESTROYED.AddLambda([this](const EventSender&) { ++destroyed; });
    }
    void TearDown() override {
        if (handler) EventManager::BUILDING_DESTROYED.Remove(*handler);
        test::EngineTest::TearDown();
    }
    // Makes a house with a trigger circle of radius 0.4 that overlap checks can find. The points
    // are written right after the component is added and before a frame runs, and MaxHealth is
    // later expected to match them.
    TargetableBuilding& Building(double health, engine::Vec2 at = {0, 0}) {
        SceneObject& o = scene->CreateObject("House");
        o.transform().SetLocalPosition({at.x, at.y, 0});
        auto& c = o.AddComponent<engine::CircleCollider>();
        c.radius = 0.4f;
        c.isTrigger = true;
        auto& b = o.AddComponent<TargetableBuilding>();
        b.health = health;
        b.damagedEffect.prefab = "test/Dust";
        return b;
    }
    // Builds a fresh record without an attacker for each blow, because TakeDamage works on the
    // record it is handed. The result is the damage the target reports, which for a building is 0
    // even when a point is lost.
    static double Hit(battle::ITargetable& t, double damage) {
        battle::TakeDamageInfo info(nullptr, damage, 0, true, true);
        return t.TakeDamage(info);
    }
    // Looks at the scene's roots and not at their children, so an effect parented to another
    // object would not be counted. The comparison adds 1 or 0 per root.
    int DustCount() const {
        int n = 0;
        for (SceneObject* root : scene->roots()) n += root->name == "Dust";
        return n;
    }
    engine::Scene* scene = nullptr;
    SceneObject* effects = nullptr;
    int destroyed = 0;
    std::optional<EventManager::Handler> handler;
};

// The size of a blow does not matter here: from 3 points, 10000 leaves 2, 0.01 leaves 1 and 5
// leaves 0, which raises the event. A further blow on the fallen house changes nothing and raises
// no second event.
TEST_F(BuildingsTest, EveryHitTakesOnePointAndTheLastRaisesTheEvent) {
    TargetableBuilding& house = Building(3);
    RunFrames(2);
    EXPECT_TRUE(house.IsDestructible());
    EXPECT_DOUBLE_EQ(house.MaxHealth(), 3) << "set from the points it was given";
    // Without this the empty lookup at the end would prove nothing, since the house might never
    // have been registered.
    ASSERT_NE(battle::misc::TargetLookup::Enemies().size(), 0u) << "on the enemy side";
    // hit: damage, points left after it, destroyed events so far
    struct Step {
        double damage;
        double left;
        int events;
    };
    // The steps share one house, so their order matters: each starts from the points the one
    // before it left.
    for (const Step& s : {Step{10000, 2, 0}, Step{0.01, 1, 0}, Step{5, 0, 1}, Step{5, 0, 1}}) {
        EXPECT_DOUBLE_EQ(Hit(house, s.damage), 0) << "no damage is reported";
        EXPECT_DOUBLE_EQ(house.Health(), s.left);
        EXPECT_EQ(destroyed, s.events);
    }
    RunFrames(1);
    EXPECT_TRUE(battle::misc::TargetLookup::Enemies().empty()) << "gone from the lookup";
    EXPECT_EQ(TargetableBuilding::Standing(), 0);
}

TEST_F(BuildingsTest, TheDamagedEffectWaitsItsIntervalOfGameTimeAndTheShakeComesEveryHit) {
    TargetableBuilding& house = Building(10);
    house.damagedEffectInterval = 1;
    RunFrames(2);
    Hit(house, 1);
    Hit(house, 1);  // within the interval: one effect
    EXPECT_EQ(DustCount(), 1);
    EXPECT_TRUE(engine::Tweens::IsTweening(house.object())) << "shaken";
    // The 70 frames must add up to more than the interval of 1, which holds as long as a frame
    // lasts longer than 1/70 of that unit. A much shorter test frame would need more of them.
    RunFrames(70);  // past the interval of game time
    Hit(house, 1);
    EXPECT_EQ(DustCount(), 2);
    house.DamagedShake = {};
    house.damagedEffect = {};
    // The shake begun by the previous hit has to run out first; otherwise IsTweening would still
    // report that one and hide whether the next hit starts another.
    RunFrames(20);
    Hit(house, 1);
    EXPECT_EQ(DustCount(), 2) << "without a template only the count goes down";
    EXPECT_FALSE(engine::Tweens::IsTweening(house.object())) << "without a shake vector";
    // Four hits landed in this test, with and without effects, so 10 points become 6.
    EXPECT_DOUBLE_EQ(house.Health(), 6);
}

// TakeFlatDamage subtracts the real amount, unlike TakeDamage with its single point. A blow of 999
// against 100 points stops at 0, not at -899, and raises the event once.
TEST_F(BuildingsTest, AFlatBlowTakesItsAmount) {
    TargetableBuilding& house = Building(100);
    RunFrames(2);
    battle::TakeDamageInfo crush(nullptr, 999, 0, false, false);
    house.TakeFlatDamage(crush);
    EXPECT_DOUBLE_EQ(house.Health(), 0);
    EXPECT_EQ(destroyed, 1);
}

// A unit's reach hands a building to its auto attack, unless the attack refuses it.
TEST_F(BuildingsTest, AUnitInReachTurnsItsAttackOnTheBuildingItAccepts) {
    for (bool accepts : {true, false}) {
        SetUp();
        TargetableBuilding& house = Building(5, {0.5f, 0});
        SceneObject& unit = scene->CreateObject("Minion");
        auto& reach = unit.AddComponent<engine::CircleCollider>();
        // The house's centre is 0.5 away along x and its circle has radius 0.4, so a reach of 0.7
        // around the origin overlaps it: 0.7 + 0.4 is more than 0.5.
        reach.radius = 0.7f;
        reach.isTrigger = true;
        auto& attack = unit.AddComponent<FakeAutoAttack>();
        attack.accepts = accepts;
        battle::ITargetable* enemy = &house;  // any earlier target
        // When accepting, the attack starts without a target, so a house found there later can
        // only have come through OverrideTarget.
        attack.target = accepts ? nullptr : enemy;
        auto& look = unit.AddComponent<battle::TargetDestructable>();
        look.layerMask = engine::PhysicsLayers::kAll;
        // One frame more than kEvery, so that a look made once in that many frames falls inside
        // the run.
        RunFrames(battle::TargetDestructable::kEvery + 1);
        if (accepts)
            EXPECT_EQ(attack.target, &house);
        else
            EXPECT_EQ(attack.target, enemy) << "keeps its target";
        TearDown();
    }
}

// The unit has a reach but nothing to hand a target to, so the component is expected to disable
// itself within two frames instead of searching on.
TEST_F(BuildingsTest, AUnitWithoutAnAutoAttackSwitchesItsReachOff) {
    SceneObject& unit = scene->CreateObject("Minion");
    unit.AddComponent<engine::CircleCollider>();
    auto& look = unit.AddComponent<battle::TargetDestructable>();
    RunFrames(2);
    EXPECT_FALSE(look.enabled());
}

// A sweep created over two buildings crushes both at once; one that arrives later is worn down
// a point a frame once the effect's time has passed.
TEST_F(BuildingsTest, ASweepCrushesWhatItCoversAndWearsDownWhatComesLater) {
    TargetableBuilding& a = Building(100, {0, 0});
    TargetableBuilding& b = Building(100, {0.3f, 0});
    RunFrames(2);
    SceneObject& sweep = scene->CreateObject("Sweep");
    auto& area = sweep.AddComponent<engine::CircleCollider>();
    area.radius = 1;
    area.isTrigger = true;
    // The object is inactive while the sweep is added and configured. Crushing happens on
    // activation, so the mask and the timing must be in place by then.
    sweep.SetActive(false);
    auto& clear = sweep.AddComponent<battle::DestroyDestructibles>();
    clear.layerMask = engine::PhysicsLayers::kAll;
    clear.effectTiming = 0.1f;
    sweep.SetActive(true);
    // No frame runs between activation and these checks, which pins the crushing to SetActive
    // itself and not to a later update.
    EXPECT_DOUBLE_EQ(a.Health(), 0);
    EXPECT_DOUBLE_EQ(b.Health(), 0);
    EXPECT_EQ(destroyed, 2);
    RunFrames(2);
    TargetableBuilding& late = Building(3, {0.2f, 0.2f});
    RunFrames(battle::DestroyDestructibles::kEvery + 1);
    // Copied now, because the longer run that follows brings the house down; after that run the
    // test reads the event count and not the house.
    const double after = late.Health();
    EXPECT_LT(after, 3) << "found on its 30th-frame look and worn down";
    RunFrames(battle::DestroyDestructibles::kEvery * 3);
    // Two houses crushed at activation and one worn down make three events.
    EXPECT_EQ(destroyed, 3);
}

// Puts the controller on the dialog's root with a view built under it, then runs one frame. Tests
// ask through the controller's static methods and read the result from the view.
class BattleQuestionTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        scene = &LoadEmptyScene();
        SceneObject& root = scene->CreateObject("Dialog");
        controller = &root.AddComponent<battle::ConfirmationController>();
        // The view gets its way of closing from outside, so a pressed button ends up in the same
        // static Close that code calls directly.
        view = &BuildConfirmationView(root, [] { battle::ConfirmationController::Close(); });
        controller->view = view;
        RunFrames(1);
    }
    engine::Scene* scene = nullptr;
    battle::ConfirmationController* controller = nullptr;
    ConfirmationView* view = nullptr;
};

TEST_F(BattleQuestionTest, TheAnswersComeFromTheButtonsAndTheKeysChooseWhatShows) {
    EXPECT_FALSE(view->object().activeSelf()) << "hidden when the scene starts";
    struct Case {
        std::string noKey, extraKey;
        bool pressYes;
        bool noShown, extraShown;
    };
    for (const Case& c : {Case{"No", "", true, true, false}, Case{"No", "Sure?", false, true, true},
                          Case{"", "", true, false, false}}) {
        // A list instead of a flag, so a callback that runs twice fails the comparison just as one
        // that never runs does.
        std::vector<bool> answers;
        battle::ConfirmationController::ShowQuestion(
            "MainMenu", "ExitToMenu", "Yes", c.noKey, [&](bool yes) { answers.push_back(yes); },
            true, c.extraKey);
        ASSERT_TRUE(view->object().activeSelf());
        EXPECT_EQ(view->NoButton->object().activeSelf(), c.noShown) << c.noKey;
        EXPECT_EQ(view->MessageText->object().activeSelf(), c.extraShown) << c.extraKey;
        EXPECT_EQ(view->QuestionText->alignment, engine::TextAlign::Center);
        view->ButtonPressed(c.pressYes);
        EXPECT_EQ(answers, std::vector<bool>{c.pressYes});
        EXPECT_FALSE(view->object().activeSelf()) << "a button closes it";
    }
    // No callback is given and the question is closed without an answer. The false passed after it
    // gives left-aligned text, where true gave centred text above.
    battle::ConfirmationController::ShowQuestion("MainMenu", "ExitToMenu", "Yes", "No", nullptr,
                                                 false, "");
    EXPECT_EQ(view->QuestionText->alignment, engine::TextAlign::Left);
    battle::ConfirmationController::Close();
    EXPECT_FALSE(view->object().activeSelf());
}

TEST_F(BattleQuestionTest, WithoutAnInstanceAQuestionDoesNothing) {
    // The frame that follows lets the destruction take effect. The fixture's controller pointer
    // must not be used after it, so the rest goes through static calls.
    engine::Engine::Destroy(controller->object());
    RunFrames(1);
    bool asked = false;
    battle::ConfirmationController::ShowQuestion(
        "T", "Q", "Y", "N", [&](bool) { asked = true; }, true, "");
    battle::ConfirmationController::Close();
    EXPECT_FALSE(asked);
}

// Each child is named after the number of its race, which lets the check tell which one should be
// active. Ethereal has no child here, so choosing it must leave all three hidden.
TEST_F(BattleQuestionTest, ARaceMarkShowsTheOneChildOfItsRace) {
    SceneObject& mark = scene->CreateObject("Race");
    auto& races = mark.AddComponent<RaceTypeController>();
    for (RaceType r : {RaceType::Zombie, RaceType::Skeletal, RaceType::Vampiric})
        races.raceDetails.push_back({r, &mark.CreateChild(std::to_string(static_cast<int>(r)))});
    for (RaceType r : {RaceType::Skeletal, RaceType::Vampiric, RaceType::Ethereal}) {
        races.Race = r;
        // The new race is a plain assignment; the children are checked after a frame has applied
        // it.
        RunFrames(1);
        for (SceneObject* child : mark.children())
            EXPECT_EQ(child->activeSelf(), child->name == std::to_string(static_cast<int>(r)))
                << child->name;
    }
}

}  // namespace
}  // namespace dusk
