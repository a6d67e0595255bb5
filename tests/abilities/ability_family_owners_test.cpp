// The unit families' abilities on their owners' templates, in the battle arena: each owner
// carries its component wired to its parts, and the ultimates that need a whole unit (bear
// fury's channel, the cannonade's shots, the blood seeker's dash, the bloodlings' split and
// merge) play by their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/components/AreaStrikeComponents.h"
#include "abilities/components/AuraComponents.h"
#include "abilities/components/BloodIsAllComponent.h"
#include "abilities/components/BloodSeekerComponent.h"
#include "abilities/components/ChannelUltComponents.h"
#include "abilities/components/ExecuteComponent.h"
#include "abilities/components/FearComponent.h"
#include "abilities/components/MinionPassiveComponents.h"
#include "abilities/components/MinionUltComponents.h"
#include "abilities/components/MovementAbilityComponents.h"
#include "abilities/components/PassiveEffectComponents.h"
#include "abilities/components/StatPassiveComponents.h"
#include "abilities/components/TriggeredAttackComponents.h"
#include "abilities/effects/StatusEffect.h"
#include "battle/components/CounterAttackComponent.h"
#include "battle/components/DeathIsNotTheEndComponent.h"
#include "battle/components/TimeWalkComponent.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BloodlingComponents.h"
#include "battle/units/MinionCount.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/abilities/FrameworkArena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Whether the component of type C sits on the template with its parts wired.
template <class C>
std::function<bool(engine::SceneObject&)> Wired(std::function<bool(C&)> parts = {}) {
    // The check is captured by value, so it outlives the call that built it and can sit in the
    // parameter list until the test runs. An empty `parts` converts to false, which leaves only
    // the presence of the component and its ability to be checked. The `&&` order matters: `parts`
    // dereferences the component, so it must come after the null check.
    return [parts](engine::SceneObject& unit) {
        C* c = unit.GetComponentInChildren<C>();
        return c && c->ability && (!parts || parts(*c));
    };
}

struct OwnerCase {
    std::string prefab;
    std::function<bool(engine::SceneObject&)> wired;
};
// gtest finds this overload through the argument's namespace and prints the prefab path when a row
// fails. Without it the failure would show the raw bytes of the struct, which name no unit.
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.prefab; }

class OwnerTemplates : public EngineTest, public ::testing::WithParamInterface<OwnerCase> {};

// Fault each row catches: the owner fighting without its ability, or with it unwired (no
// attack to listen to, no circle to search, no template to spawn).
TEST_P(OwnerTemplates, CarryTheirAbilityWired) {
    FrameworkArena arena(7, false);
    engine::SceneObject& unit =
        engine::Prefabs::Instantiate(GetParam().prefab, *engine::Scenes::Active());
    EXPECT_TRUE(GetParam().wired(unit));
}

// These three are generic lambdas, so one check serves each component type that has members of
// these names. Rows whose component names its parts differently, such as `collider2D`, `_collider`
// or `rangeCollider`, have to bring their own lambda.
const auto kAttack = [](auto& c) { return c.autoAttack.get() != nullptr; };
const auto kCircle = [](auto& c) { return c.collider.get() != nullptr; };
// A mask of 0 has no layer bit set and so can select nothing, which is why an area with such a
// mask counts as unwired even though the circle itself is there.
const auto kArea = [](auto& c) { return c.areaOfEffect && c.layerMask != 0; };

// A prefab has one row for each component it must carry, so Drinker stands here three times. No
// name generator is given, so gtest numbers the rows by position: a row inserted in the middle
// renumbers the ones after it, which matters to filters that select a test by its index. Append
// new rows at the end to keep the numbers.
INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerTemplates,
    ::testing::Values(
        OwnerCase{"battle/minions/Zombie", Wired<BleedComponent>(kAttack)},
        OwnerCase{"battle/minions/Drinker", Wired<BloodLustComponent>()},
        OwnerCase{"battle/minions/Drinker", Wired<BloodSeekerComponent>([](auto& c) {
                      return c.rangeCollider && c.bloodLustComponent;
                  })},
        OwnerCase{"battle/minions/SkeletonWarrior", Wired<BlockEffectComponent>()},
        OwnerCase{"battle/minions/SkeletonWarrior", Wired<CounterAttackComponent>()},
        OwnerCase{"battle/enemies/Knight", Wired<BlockEffectComponent>()},
        OwnerCase{"battle/enemies/Shieldbearer", Wired<BlockEffectComponent>()},
        OwnerCase{"battle/minions/Skeleton", Wired<DisciplinedComponent>(kCircle)},
        OwnerCase{"battle/enemies/Captain", Wired<DisciplinedComponent>(kCircle)},
        OwnerCase{"battle/minions/Wisp", Wired<FireComponent>(kCircle)},
        OwnerCase{"battle/enemies/Pyromancer", Wired<FireComponent>(kCircle)},
        OwnerCase{"battle/minions/Ghoul", Wired<FrenzyComponent>(kAttack)},
        OwnerCase{"battle/enemies/Berserker", Wired<FrenzyComponent>(kAttack)},
        OwnerCase{"battle/minions/Bat", Wired<BatInfectiousBiteComponent>(kAttack)},
        OwnerCase{"battle/minions/Wisp", Wired<FireballComponent>([](auto& c) {
                      return c.autoAttack && !c.projectile.empty();
                  })},
        OwnerCase{"battle/enemies/Mage", Wired<FireballComponent>([](auto& c) {
                      return c.autoAttack && !c.projectile.empty();
                  })},
        OwnerCase{"battle/enemies/Pyromancer",
                  Wired<FireNovaComponent>([](auto& c) { return c.autoAttack && c.areaOfEffect; })},
        OwnerCase{"battle/minions/Gargantuan", Wired<BearFuryComponent>([](auto& c) {
                      return c.areaOfEffect && c.animationDuration > 0 && c.abilityEffectTiming > 0;
                  })},
        OwnerCase{"battle/enemies/Catapult", Wired<CannonadeComponent>([](auto& c) {
                      return c._autoAttackComponent && !c.projectile.empty();
                  })},
        OwnerCase{"battle/enemies/Templar", Wired<DeathIsNotTheEndComponent>()},
        OwnerCase{"battle/minions/Fanatic",
                  Wired<ExecuteComponent>([](auto& c) { return c.collider2D.get() != nullptr; })},
        OwnerCase{"battle/enemies/Inquisitor",
                  Wired<ExecuteComponent>([](auto& c) { return c.collider2D.get() != nullptr; })},
        OwnerCase{"battle/minions/Wraith",
                  Wired<FearComponent>([](auto& c) { return c.areaOfEffect.get() != nullptr; })},
        OwnerCase{"battle/enemies/Warlock",
                  Wired<FearComponent>([](auto& c) { return c.areaOfEffect.get() != nullptr; })},
        OwnerCase{"battle/minions/ScarletSword",
                  Wired<BloodlingsComponent>([](auto& c) { return !c.bloodlingTemplate.empty(); })},
        OwnerCase{"battle/enemies/Takon", Wired<BloodlingsComponent>([](auto& c) {
                      // The same component is checked for a different member than in the
                      // ScarletSword row above: an owner on the enemy side spawns from the enemy
                      // template, one on the player's side from `bloodlingTemplate`.
                      return !c.enemyBloodlingTemplate.empty();
                  })},
        OwnerCase{"battle/minions/Bloodling", Wired<BloodlingComponent>([](auto& c) {
                      return c.parentAbility && !c.bloodGolemTemplate.empty();
                  })},
        OwnerCase{"battle/minions/BloodGolem", Wired<BloodIsAllComponent>([](auto& c) {
                      return c.areaOfEffect && c.effectObj;
                  })},
        OwnerCase{"battle/minions/Thrall", Wired<HealthBasedStatComponent>()},
        OwnerCase{"battle/minions/Thrall", Wired<PanicComponent>()},
        OwnerCase{"battle/minions/Drinker", Wired<PassiveStatComponent>()},
        OwnerCase{"battle/minions/Fanatic", Wired<PassiveStatComponent>()},
        OwnerCase{"battle/minions/ScarletSword", Wired<PassiveStatComponent>()},
        OwnerCase{"battle/minions/Possessor", Wired<PassiveStatComponent>()},
        OwnerCase{"battle/minions/BloodGolem", Wired<PassiveStatComponent>()},
        OwnerCase{"battle/minions/EliteSkeleton", Wired<InspireComponent>()},
        OwnerCase{"battle/enemies/Captain", Wired<InspireComponent>()},
        OwnerCase{"battle/minions/GraveWolf", Wired<PredatorialComponent>([](auto& c) {
                      return c._collider.get() != nullptr;
                  })},
        OwnerCase{"battle/minions/EliteSkeleton", Wired<ProtectorsComponent>([](auto& c) {
                      return c.rangeCollider && c.layerMask != 0;
                  })},
        OwnerCase{"battle/enemies/Shieldbearer", Wired<ProtectorsComponent>([](auto& c) {
                      return c.rangeCollider && c.layerMask != 0;
                  })},
        OwnerCase{"battle/enemies/HammerGuyFlamingBoss",
                  Wired<GreetMyLittleFriendComponent>(kArea)},
        OwnerCase{"battle/enemies/HammerGuyFlamingBoss", Wired<ReleaseTheFlamesComponent>(kArea)},
        OwnerCase{"battle/minions/GraveWolf", Wired<PounceComponent>(kArea)},
        OwnerCase{"battle/minions/Ghoul", Wired<SwipeComponent>(kArea)},
        OwnerCase{"battle/minions/Gargantuan", Wired<TauntComponent>(kArea)},
        OwnerCase{"battle/enemies/HammerGuyBoss", Wired<TauntComponent>(kArea)},
        OwnerCase{"battle/minions/Frankenzombie", Wired<SelfRepairComponent>()},
        OwnerCase{"battle/minions/ScarletSword", Wired<SanguineSlashComponent>([](auto& c) {
                      return c.rangeCollider && c.layerMask != 0 && c._renderer;
                  })},
        OwnerCase{"battle/enemies/HammerGuyBoss", Wired<SpinnyDeathComponent>([](auto& c) {
                      return c.areaOfEffect && c.layerMask != 0 && !c.projectile.empty();
                  })},
        OwnerCase{"battle/enemies/Inquisitor", Wired<ThisIsDeathComponent>([](auto& c) {
                      return c.collider2D && c.layerMask != 0 && c.animationDuration > 0;
                  })},
        OwnerCase{"battle/minions/Frankenzombie", Wired<SlamJamComponent>(kArea)},
        OwnerCase{"battle/enemies/Takon", Wired<SlamJamComponent>(kArea)},
        OwnerCase{"battle/enemies/Berserker", Wired<SpinToWinComponent>(kArea)},
        OwnerCase{"battle/minions/FlyingSkull", Wired<SelfExplodeComponent>(kArea)},
        OwnerCase{"battle/minions/Ghost",
                  Wired<PhaseComponent>([](auto& c) { return c.collider2D.get() != nullptr; })},
        OwnerCase{"battle/minions/Fanatic", Wired<RunningStartComponent>([](auto& c) {
                      return c.aoe && c.layermask != 0 && c.abilityEffectTiming > 0;
                  })},
        OwnerCase{"battle/enemies/Archer", Wired<TakeAimComponent>([](auto& c) {
                      return c._autoAttackComponent.get() != nullptr;
                  })},
        OwnerCase{"battle/enemies/Crossbowman", Wired<TakeAimComponent>([](auto& c) {
                      return c._autoAttackComponent.get() != nullptr;
                  })},
        OwnerCase{"battle/enemies/Warlock",
                  Wired<TimeWalkComponent>([](auto& c) { return c.Ability().cooldown > 0; })},
        OwnerCase{"battle/minions/Wraith", Wired<MarkedForDeathComponent>([](auto& c) {
                      return c.autoAttackComponent.get() != nullptr;
                  })}));

class OwnerArenaTest : public EngineTest {
  protected:
    // Steps the engine by a fixed 1/60 s, independent of the wall clock, so frame counts translate
    // directly into game time: `Frames(60)` is one second and `Frames(40)` about 0.67 s. The loop
    // limits in the tests below are written in the same unit, for instance `60 * 9` for nine
    // seconds.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
    // Charges the unit through `GenerateEnergy`, as its own attack would, instead of writing the
    // number, so that reaching the maximum can set off the ultimate inside this call. The unit
    // needs an auto attack, since the component is used without a null check.
    static void Fill(AbilitySystem& s) {
        auto* attack = s.AutoAttackRef->GetComponent<AutoAttackComponent>();
        const int32_t full = BattleSettingsConfiguration::InUse().MaxEnergy;
        while (s.Energy() < full) {
            const int32_t before = s.Energy();
            attack->GenerateEnergy();
            // Energy that did not rise means the call spent the charge or added nothing. Leaving
            // here keeps the loop from charging the unit a second time after its ultimate has
            // fired, and from spinning forever when no energy can be gained.
            if (s.Energy() <= before) return;
        }
    }
    template <class T>
    static T* Find() {
        // Returns the first match in the order of the scene's roots, or null when there is none.
        // The tests therefore put a single owner of the wanted component into the arena; with two
        // owners the result would depend on the order in which they were spawned.
        for (engine::SceneObject* root : engine::Scenes::Active()->roots())
            if (T* c = root->GetComponentInChildren<T>()) return c;
        return nullptr;
    }
};

// Fault: the channel stopped by its first loop, or striking what is not in its area.
TEST_F(OwnerArenaTest, BearFuryChannelsItsWholeDurationWithNobodyAround) {
    FrameworkArena arena(7, false);
    arena.AddMinion(GeneratorType::Gargantuan, 0, 0, 5);
    Frames(60);
    ASSERT_EQ(arena.systems.size(), 1u);
    AbilitySystem& s = *arena.systems.front();
    auto* fury = Find<BearFuryComponent>();
    ASSERT_NE(fury, nullptr);
    int hits = 0;
    // The event is static and reports damage to any targetable, not just to one unit. Since the
    // Gargantuan stands alone, even a single report would mean that the channel struck something
    // outside its rules, its own caster included.
    const auto counting = TargetableComponent::AnyTookDamage.AddLambda(
        [&](TargetableComponent*, const TakeDamageInfo&) { ++hits; });
    Fill(s);
    // -1 marks a moment not seen yet, which works because engine time does not go below zero.
    // `started` is the first frame found channelling and `stopped` the first one after it that is
    // not, so the measured length is exact to about a frame. The tolerance of 0.05 s below is
    // three frames.
    double started = -1, stopped = -1;
    for (int f = 0; f < 60 * 9 && stopped < 0; ++f) {
        Frames(1);
        if (started < 0 && fury->Channeling()) started = engine::Time::time();
        if (started >= 0 && !fury->Channeling()) stopped = engine::Time::time();
    }
    ASSERT_GE(started, 0);
    ASSERT_GE(stopped, 0);
    EXPECT_NEAR(stopped - started, fury->Ability().duration, 0.05);
    TargetableComponent::AnyTookDamage.Remove(counting);
    EXPECT_EQ(hits, 0);
}

// Fault: shots past the count, or the catapult's attack left waiting for animation events.
TEST_F(OwnerArenaTest, CannonadeFiresItsShotsAndGivesTheAttackItsOwnSetting) {
    auto& asset = engine::Resources::Load<abilities::AbilityReferenceData<Cannonade>>(
        "abilities/enemies/CatapultCannonade");
    // Undoes the change to the shared record on every way out of the test, including the early
    // return of a failed ASSERT. The authored copy is taken when `restore` is initialised, so this
    // must stay ahead of the line that sets the shots. Being declared before the arena, it is also
    // destroyed after it, and the units never see the record change back.
    struct Restore {  // the asset outlives the test
        abilities::AbilityReferenceData<Cannonade>& asset;
        Cannonade authored;
        ~Restore() { asset.record = authored; }
    } restore{asset, asset.record};
    asset.record.shots = 3;
    FrameworkArena arena(7, false);
    arena.AddEnemy(EnemyType::Catapult, 0, 3, 5);
    arena.AddMinion(GeneratorType::Gargantuan, 0, 0, 30);  // sturdy, in the catapult's reach
    auto* cannonade = Find<CannonadeComponent>();
    ASSERT_NE(cannonade, nullptr);
    AutoAttackComponent* attack = cannonade->_autoAttackComponent.get();
    // The setting has to start out false, because the check at the end of the test only proves
    // that the cannonade put it back if it was false beforehand.
    ASSERT_FALSE(attack->keepFiring);
    AbilitySystem* catapult = nullptr;
    // Both units have an ability system in the arena's list, so the catapult's is picked by the
    // enemy controller above it in the hierarchy and not by its position in the list.
    for (AbilitySystem* s : arena.systems)
        if (s->object().GetComponentInParent<BattleEnemyController>()) catapult = s;
    ASSERT_NE(catapult, nullptr);
    // Gives the two units up to 600 frames, ten seconds, to come within reach of each other.
    // Charging only afterwards ensures the attack has somebody in range when the ultimate becomes
    // ready.
    for (int f = 0; f < 600 && !attack->InRange(); ++f) Frames(1);
    ASSERT_TRUE(attack->InRange());
    Fill(*catapult);
    bool channelled = false;
    // `channelled` remembers that the channel was seen at all. With `Channeling()` as the only
    // condition the loop would end before its first frame if the channel had not begun yet; this
    // way it runs until the channel has both started and stopped, or ten seconds have passed.
    for (int f = 0; f < 60 * 10 && (!channelled || cannonade->Channeling()); ++f) {
        Frames(1);
        channelled = channelled || cannonade->Channeling();
    }
    ASSERT_TRUE(channelled);
    EXPECT_FALSE(cannonade->Channeling());
    EXPECT_EQ(cannonade->hits, 3);
    EXPECT_FALSE(attack->keepFiring);
}

// Fault: the strongest or nearest chosen, the dash visible to attackers, or kills not filling
// blood lust.
TEST_F(OwnerArenaTest, BloodSeekerDashesUntargetableToTheWeakest) {
    FrameworkArena arena(7, false);
    arena.AddMinion(GeneratorType::Drinker, 0, 0, 30);
    const double healths[] = {200, 50, 80};
    for (int i = 0; i < 3; ++i) arena.AddEnemy(EnemyType::Infantry, -1.0f + i, 2, 1);
    std::vector<TargetableComponent*> foes;
    for (auto& [id, e] : misc::TargetLookup::Enemies())
        foes.push_back(dynamic_cast<TargetableComponent*>(e.target.get()));
    ASSERT_EQ(foes.size(), 3u);
    Frames(40);  // past the spawn clips
    // The healths are written straight into the fields once the foes have spawned. The lookup may
    // list the foes in any order, but exactly one of them ends up with 50, so the test can
    // recognise the chosen target by its health alone.
    for (size_t i = 0; i < 3; ++i) foes[i]->health = healths[i];
    auto* seeker = Find<BloodSeekerComponent>();
    ASSERT_NE(seeker, nullptr);
    ASSERT_FALSE(arena.systems.empty());
    AbilitySystem& s = *arena.systems.front();
    ITargetable* self = s.SelfTarget();
    Fill(s);
    // No frame has run since `Fill`, so the target must have been chosen inside the call that
    // completed the charge. This would fail if the choice were put off to a later update.
    ASSERT_NE(seeker->_target.get(), nullptr);
    EXPECT_EQ(seeker->_target->Health(), 50);
    // `hidden` starts true and turns false for good at the first moving frame in which the unit
    // can be targeted. It would also stay true if no dash happened, so it means something only
    // together with `dashed`. The loop goes on until a dash was seen and the unit is targetable
    // again, which covers the end of the dash as well.
    bool dashed = false, hidden = true;
    for (int f = 0; f < 600 && !(dashed && self->Targetable()); ++f) {
        Frames(1);
        if (seeker->_isMoving) {
            dashed = true;
            hidden = hidden && !self->Targetable();
        }
    }
    EXPECT_TRUE(dashed);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(self->Targetable());
    EXPECT_FALSE(seeker->_isMoving);
}

// Fault: an ultimate fired, and its charge lost, with nobody in reach.
TEST_F(OwnerArenaTest, BloodSeekerKeepsAFullChargeWithNobodyInReach) {
    FrameworkArena arena(7, false);
    arena.AddMinion(GeneratorType::Drinker, 0, 0, 5);
    // The foe exists but starts nine units away, where the dash test uses two. `Fill` then runs up
    // to the maximum, as nothing spends the energy on the way, and the five frames after it give
    // the ultimate a chance to fire late.
    arena.AddEnemy(EnemyType::Infantry, 0, 9, 1);
    Frames(40);
    ASSERT_FALSE(arena.systems.empty());
    AbilitySystem& s = *arena.systems.front();
    Fill(s);
    Frames(5);
    EXPECT_EQ(s.Energy(), BattleSettingsConfiguration::InUse().MaxEnergy);
    EXPECT_FALSE(Find<BloodSeekerComponent>()->_isMoving);
}

// The first system of the side asked for.
AbilitySystem* SystemOf(FrameworkArena& arena, bool enemy) {
    // A system with no enemy controller above it counts as the player's side. The result is null
    // when that side has no system, so callers assert on it before use.
    for (AbilitySystem* s : arena.systems)
        if ((s->object().GetComponentInParent<BattleEnemyController>() != nullptr) == enemy)
            return s;
    return nullptr;
}

// Fault: slams past the record's jumps, the channel never ending, or each slam's slow not
// growing by a step and replacing the last.
TEST_F(OwnerArenaTest, SlamJamSlamsItsJumpsAndSlowsMoreEachTime) {
    FrameworkArena arena(7, false);
    arena.AddMinion(GeneratorType::Frankenzombie, 0, 0, 30);
    arena.AddEnemy(EnemyType::Knight, 0, 0.8f, 30);  // sturdy, inside the slam's circle
    Frames(40);
    auto* slam = Find<SlamJamComponent>();
    ASSERT_NE(slam, nullptr);
    EXPECT_FLOAT_EQ(slam->areaOfEffect->radius, 1.5f);  // the record's, through the setter
    AbilitySystem* s = SystemOf(arena, false);
    ASSERT_NE(s, nullptr);
    // The knight must not end the channel by killing the slammer.
    s->SelfTarget()->UpdateEffect(
        std::make_shared<StatusEffect>(slam, StatusEffectType::Invulnerable, 60.0f));
    Fill(*s);
    bool channelled = false;
    for (int f = 0; f < 60 * 15 && (!channelled || slam->Channeling()); ++f) {
        Frames(1);
        channelled = channelled || slam->Channeling();
    }
    ASSERT_TRUE(channelled);
    EXPECT_FALSE(slam->Channeling());
    EXPECT_EQ(slam->currentJump, 6);  // five slams, the sixth loop ends it
    // The knight is the only enemy, so the first entry of the lookup is the right one. It has to
    // survive all five slams to be listed here, which is what its sturdiness is for.
    ITargetable* knight = misc::TargetLookup::Enemies().begin()->second.target.get();
    ASSERT_NE(knight, nullptr);
    auto* effects = dynamic_cast<TargetableComponent*>(knight)->StatusEffects.get();
    // Each slam's effect carries the step times its number, so the fifth holds -0.5 and the result
    // is 1 - 0.5 = 0.5. If the effects piled up instead of replacing each other, the sum would be
    // -0.1 - 0.2 - 0.3 - 0.4 - 0.5 = -1.5.
    EXPECT_NEAR(effects->StatModifier(StatType::AttackSpeed), 0.5f, 1e-4);  // -0.1 x 5, once
}

// Fault: the nearest chosen among several, no self-damage at the start, or the spin not
// ending with its duration.
TEST_F(OwnerArenaTest, SpinToWinGoesForTheThirdNearestAndHurtsItselfEverySecond) {
    FrameworkArena arena(7, false);
    arena.AddEnemy(EnemyType::Berserker, 0, 6, 30);
    // The berserker stands at y = 6 and the zombies at 5, 4, 3, 2 and 1, so their distances all
    // differ and the third nearest is unambiguous.
    for (int i = 0; i < 5; ++i) arena.AddMinion(GeneratorType::Zombie, 0, 5.0f - i, 30);
    Frames(40);
    auto* spin = Find<SpinToWinComponent>();
    ASSERT_NE(spin, nullptr);
    AbilitySystem* s = SystemOf(arena, true);
    ASSERT_NE(s, nullptr);
    ITargetable* self = s->SelfTarget();
    std::vector<ITargetable*> minions;
    for (auto& [id, e] : misc::TargetLookup::Minions()) minions.push_back(e.target.get());
    // The lookup's order says nothing about distance, so the minions are sorted by where they
    // stand now, after the spawn frames. Index 2 is then the third nearest, the one the spin is
    // expected to pick.
    std::sort(minions.begin(), minions.end(), [&](ITargetable* a, ITargetable* b) {
        return a->Position().y > b->Position().y;  // nearest to the berserker first
    });
    ASSERT_EQ(minions.size(), 5u);
    int selfHits = 0;
    // Only damage without an origin is counted, which is how the spin's damage to its owner
    // arrives. Hits by the zombies around it carry their origin and add 0, so they cannot make up
    // for a missing second of self-damage.
    const auto counting = self->OnTakeDamage().AddLambda(
        [&](ITargetable*, const TakeDamageInfo& i) { selfHits += i.origin ? 0 : 1; });
    Fill(*s);
    for (int f = 0; f < 120 && !spin->Channeling(); ++f) Frames(1);
    ASSERT_TRUE(spin->Channeling());
    EXPECT_EQ(selfHits, 1);  // at once
    Frames(2);
    EXPECT_EQ(spin->_target.get(), minions[2]);
    // The clock starts a few frames into the channel, the two above included, which shortens the
    // measured time by some hundredths of a second. The tolerance of 0.1 s allows for that. The
    // loop's own limit of ten seconds keeps a spin that never ends from hanging the run.
    const double started = engine::Time::time();
    while (spin->Channeling() && engine::Time::time() < started + 10) Frames(1);
    EXPECT_FALSE(spin->Channeling());
    EXPECT_NEAR(engine::Time::time() - started, spin->Ability().duration, 0.1);
    EXPECT_GE(selfHits, 4);  // at 0, 1, 2 and 3 s of the 4 s spin
    self->OnTakeDamage().Remove(counting);
}

// Fault: volleys past the duration, a recast while the dash runs, or the flag left set.
TEST_F(OwnerArenaTest, SpinnyDeathFiresVolleysForItsDurationAndCannotRecastMeanwhile) {
    FrameworkArena arena(7, false);
    arena.AddEnemy(EnemyType::HammerGuyBoss, 0, 1, 30);
    arena.AddMinion(GeneratorType::Gargantuan, 0, 0, 30);
    Frames(40);
    auto* spinny = Find<SpinnyDeathComponent>();
    ASSERT_NE(spinny, nullptr);
    AbilitySystem* s = SystemOf(arena, true);
    ASSERT_NE(s, nullptr);
    // The volleys are counted from the log below, so anything logged during the spawn has to go
    // first. The count compares whole lines, so rewording the component's messages breaks this
    // test even when the volleys are right.
    engine::Log::Clear();
    Fill(*s);
    ASSERT_TRUE(spinny->_active);
    Frames(30);
    // Half a second into the volleys the unit is charged to the maximum again. The energy staying
    // there shows that a full charge does not start a second cast while `_active` is set.
    Fill(*s);
    EXPECT_EQ(s->Energy(), BattleSettingsConfiguration::InUse().MaxEnergy);  // kept, not spent
    for (int f = 0; f < 60 * 8 && spinny->_active; ++f) Frames(1);
    EXPECT_FALSE(spinny->_active);
    int ticks = 0, finished = 0;
    for (const auto& line : engine::Log::Recent()) {
        ticks += line.text == "[SpinnyDeathComponent] Tick" ? 1 : 0;
        finished += line.text == "[SpinnyDeathComponent] Finished" ? 1 : 0;
    }
    // At 60 frames a second a wait of 0.33 s lasts 20 frames, or 0.333 s, so the ninth wait ends
    // almost exactly at 3 s. Whether the tenth tick still falls inside the duration is a matter of
    // rounding, hence a range and not a single number.
    EXPECT_GE(ticks, 9);  // one at the start and one per 0.33 s wait in 3 s
    EXPECT_LE(ticks, 10);
    EXPECT_EQ(finished, 1);
}

// Fault: a minion charging down the field, away from the enemies it is meant to hit.
TEST_F(OwnerArenaTest, RunningStartChargesTowardsTheOtherSide) {
    FrameworkArena arena(7, false);
    // No enemy is in the arena, so the direction cannot be taken from a target and has to follow
    // from the unit's side. For a minion that is towards greater y, where these tests place the
    // enemies.
    arena.AddMinion(GeneratorType::Fanatic, 0, 0, 30);
    Frames(40);
    auto* run = Find<RunningStartComponent>();
    ASSERT_NE(run, nullptr);
    AbilitySystem* s = SystemOf(arena, false);
    ASSERT_NE(s, nullptr);
    Fill(*s);
    ASSERT_TRUE(run->Channeling());
    const float y = s->SelfTarget()->Position().y;
    Frames(30);
    EXPECT_GT(run->Body2D()->velocity.y, 0);
    EXPECT_GT(s->SelfTarget()->Position().y, y);
}

// Starts each test with a parent that has already split. `SetUp` puts round numbers into the
// shared record, spawns a ScarletSword with 45 damage and 300 health, kills it after its spawn and
// gathers what appeared. The record is written before the parent is created, so that the split
// works with the test's values.
class BloodlingsTest : public OwnerArenaTest {
  protected:
    void SetUp() override {
        OwnerArenaTest::SetUp();
        arena = std::make_unique<FrameworkArena>(7, false);
        asset =
            &engine::Resources::Load<abilities::AbilityReferenceData<::dusk::BloodlingsAbility>>(
                "abilities/minions/ScarletSwordBloodlings");
        // The copy must be taken before the assignments that follow, or `TearDown` would write the
        // test's numbers back as the authored ones.
        authored = asset->record;
        asset->record.amount = 3;
        asset->record.hpPercentage = 0.25f;
        asset->record.dmgPercentage = 0.3f;
        engine::SceneObject& parent = engine::Prefabs::Instantiate(
            "battle/minions/ScarletSword", engine::Vec3{0, 0, 0}, 0, nullptr);
        parent.GetComponent<BattleMinionController>()->Setup(std::make_shared<BattleMinion>(
            GeneratorType::ScarletSword, 45.0, 300.0, 1.0, RaceType::Vampiric));
        Frames(40);
        parent.GetComponent<BattleMinionController>()->Health()->ForceKill();
        // A few frames pass between the kill and the search, so that the bloodlings are in the
        // scene and set up by the time the roots are walked.
        Frames(5);
        for (engine::SceneObject* root : engine::Scenes::Active()->roots())
            if (root->GetComponentInChildren<BloodlingComponent>())
                brood.push_back(root->GetComponent<BattleMinionController>());
    }
    // gtest runs this after a failed ASSERT in the test body too, so the shared record gets its
    // authored values back before another test loads it.
    void TearDown() override {
        asset->record = authored;
        OwnerArenaTest::TearDown();
    }
    // Looks through the scene afresh on each call, so it can be used before and after a merge. A
    // controller without initial data is passed over, as its type could not be read.
    static std::vector<BattleMinionController*> Golems() {
        std::vector<BattleMinionController*> out;
        for (engine::SceneObject* root : engine::Scenes::Active()->roots())
            if (auto* c = root->GetComponent<BattleMinionController>();
                c && c->InitialData() && c->InitialData()->type == GeneratorType::BloodGolem)
                out.push_back(c);
        return out;
    }
    std::unique_ptr<FrameworkArena> arena;
    abilities::AbilityReferenceData<::dusk::BloodlingsAbility>* asset = nullptr;
    ::dusk::BloodlingsAbility authored;
    // Filled once in `SetUp` and not refreshed. After a merge these pointers refer to bloodlings
    // that have left the brood, so tests look for the result through `Golems()`.
    std::vector<BattleMinionController*> brood;
};

// Fault: the numbers not whole, the start health not halved, or a brood counted per bloodling.
TEST_F(BloodlingsTest, AParentSplitsIntoABroodThatCountsAsOneGolem) {
    ASSERT_EQ(brood.size(), 3u);
    for (BattleMinionController* b : brood) {
        // 45 x 0.3 is 13.5, and the fraction is dropped to give 13. The health is 300 x 0.25 = 75,
        // of which a bloodling starts with half, 37.5; that half is not made whole.
        EXPECT_DOUBLE_EQ(b->InitialData()->damage, 13);
        EXPECT_DOUBLE_EQ(b->Health()->MaxHealth(), 75);
        EXPECT_DOUBLE_EQ(b->Health()->health, 37.5);
        EXPECT_EQ(b->InitialData()->race, RaceType::Vampiric);
    }
    EXPECT_EQ(MinionCount::Count(GeneratorType::BloodGolem), 1);
    ASSERT_EQ(BloodlingComponent::Groups().size(), 1u);
}

// Fault: a partial heal or a hit merging, the golem's numbers wrong, or a brood merging twice.
TEST_F(BloodlingsTest, AFullHealMergesTheBroodOnceIntoOneGolem) {
    ASSERT_EQ(brood.size(), 3u);
    TargetableComponent* first = brood[0]->Health();
    // Takes the first bloodling from 37.5 to 47.5 of its 75, well short of full. Neither this nor
    // the hit after it may merge the brood.
    first->Heal(nullptr, 10, false, HealingType::Flat);
    TakeDamageInfo hit(nullptr, 1, 0, false, false);
    first->TakeDamage(hit);
    Frames(2);
    EXPECT_TRUE(Golems().empty());
    // Known healths make the golem's sum easy to follow: the full heal stops at the first one's
    // maximum of 75, and 75 + 40 + 10 gives the 125 expected below. For the damage, 13 / 0.3 is
    // about 43.3 and 13 x 3 is 39, so the smaller wins.
    brood[1]->Health()->health = 40;
    brood[2]->Health()->health = 10;
    first->Heal(nullptr, 1000, false, HealingType::Flat);
    first->Heal(nullptr, 1000, false, HealingType::Flat);  // the brood is gone: no second golem
    Frames(10);
    const auto golems = Golems();
    ASSERT_EQ(golems.size(), 1u);
    EXPECT_DOUBLE_EQ(golems[0]->InitialData()->health, 125);
    EXPECT_DOUBLE_EQ(golems[0]->InitialData()->damage, 39);  // min(13 / 0.3, 13 x 3)
    EXPECT_TRUE(BloodlingComponent::Groups().empty());
    Frames(60);
    EXPECT_EQ(MinionCount::Count(GeneratorType::BloodGolem), 1);  // the golem itself
}

// Fault: an enemy's brood fighting for the player, or counted as the player's blood golem.
TEST_F(OwnerArenaTest, AnEnemysBroodFightsForTheEnemy) {
    FrameworkArena arena(7, false);
    engine::SceneObject& takon =
        engine::Prefabs::Instantiate("battle/enemies/Takon", engine::Vec3{0, 3, 0}, 0, nullptr);
    // This test uses Takon's record as authored, unlike `BloodlingsTest`, so the damage, health
    // and brood size expected below follow that asset and have to change with it.
    takon.GetComponent<BattleEnemyController>()->Setup(
        std::make_shared<BattleEnemy>(EnemyType::Takon, 50.0, 400.0, 1.0));
    Frames(40);
    takon.GetComponent<BattleEnemyController>()->Health()->ForceKill();
    Frames(5);
    int brood = 0;
    for (engine::SceneObject* root : engine::Scenes::Active()->roots())
        if (root->GetComponentInChildren<BloodlingComponent>()) {
            ++brood;
            auto* enemy = root->GetComponent<BattleEnemyController>();
            ASSERT_NE(enemy, nullptr);
            EXPECT_EQ(enemy->Health()->selfType, LookUpType::Enemies);
            EXPECT_DOUBLE_EQ(enemy->InitialData()->damage, 15);   // 50 x 0.3
            EXPECT_DOUBLE_EQ(enemy->Health()->MaxHealth(), 100);  // 400 x 0.25
        }
    EXPECT_EQ(brood, 2);  // Takon's record
    // On the player's side the same split counts as one golem; here two living bloodlings must add
    // nothing, because they belong to the enemy.
    EXPECT_EQ(MinionCount::Count(GeneratorType::BloodGolem), 0);
}

}  // namespace
}  // namespace dusk::test
