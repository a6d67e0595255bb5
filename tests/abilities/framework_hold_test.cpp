// A unit on the framework's auto attack is held as a plain attacker is: while it spawns or
// dies, or while its battle is paused, it deals no hit, fires no projectile and gains no
// energy, and it fights again once the hold ends; a stun holds it by the framework's own rule.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/EffectBase.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/ProjectileController.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

enum class Hold { None, Spawning, Paused, Stunned, Dying, DiesMidCast };

// A converted minion fights a stunned Infantry above it; a converted enemy a stunned Zombie
// below it.
struct HoldCase {
    std::string name;
    std::variant<GeneratorType, EnemyType> unit;
    Hold hold;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

constexpr float kHoldSeconds = 3;
constexpr int kHoldFrames = static_cast<int>(kHoldSeconds * 60);

class FrameworkHoldTest : public ArenaFixture, public ::testing::WithParamInterface<HoldCase> {
  public:
    FrameworkHoldTest() : ArenaFixture(5) {}

  protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        engine::Prefabs::Register("test/Puff", [](engine::SceneObject&) {});
        // A stunned target that never hits back, so every hit and all energy are the unit's.
        if (const auto* minion = std::get_if<GeneratorType>(&GetParam().unit)) {
            arena->AddEnemy(EnemyType::Infantry, 0, 0.9f, 30);  // in reach
            target = Last<BattleEnemyController>()->Health();
            arena->AddMinion(*minion, 0, 0, 1);
            Take(*Last<BattleMinionController>());
        } else {
            arena->AddMinion(GeneratorType::Zombie, 0, 0, 30);
            target = Last<BattleMinionController>()->Health();
            arena->AddEnemy(std::get<EnemyType>(GetParam().unit), 0, 1.2f, 1);
            Take(*Last<BattleEnemyController>());
        }
        target->UpdateEffect(std::make_shared<StatusEffect>(EffectOrigin::Of(&origin),
                                                            StatusEffectType::Stunned, 0));
        ASSERT_NE(system, nullptr);
        attack = system->AutoAttackRef->GetComponent<AutoAttackComponent>();
        ASSERT_NE(attack, nullptr);
        target->OnTakeDamage().AddLambda([this](ITargetable*, const TakeDamageInfo& e) {
            if (e.origin.get() == self.get()) ++hits;
        });
    }
    template <class T>
    void Take(AbilityUnitController<T>& unit) {
        self = unit.Health();
        system = unit.GetAbilitySystem();
    }
    // A spawn or death effect that lasts the whole hold.
    EffectBase* LongEffect() {
        auto& fx = self->object().AddComponent<EffectBase>();
        fx.effectTemplate = "test/Puff";
        fx.duration = kHoldSeconds;
        return &fx;
    }
    static size_t Projectiles() {
        return engine::Engine::FindObjectsOfType<ProjectileController>(false).size();
    }
    // Runs until the unit lands a hit and nothing of it is in flight any more.
    void FightUntilAHitLands() {
        const int before = hits;
        for (int f = 0; f < 600 && (hits == before || Projectiles() > 0); ++f) Frames(1);
        ASSERT_GT(hits, before);
        ASSERT_EQ(Projectiles(), 0u);
    }
    // Runs until the attack starts a cast; its effect then waits for the clip's hit moment.
    void FightUntilACastStarts() {
        for (int f = 0; f < 600; ++f) {
            const float before = attack->CurrentCooldown();
            Frames(1);
            if (attack->CurrentCooldown() > before) return;
        }
        FAIL() << "no cast started";
    }
    // Nothing of the unit's attack during the hold: no hit, no projectile, no energy.
    void ExpectNothingFor(int frames) {
        const int hitsBefore = hits;
        const int32_t energyBefore = system->Energy();
        size_t launched = 0;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            launched += Projectiles();
        }
        EXPECT_EQ(hits, hitsBefore);
        EXPECT_EQ(launched, 0u);
        ASSERT_NE(system.get(), nullptr);
        EXPECT_EQ(system->Energy(), energyBefore);
    }

    int origin = 0;
    int hits = 0;
    TargetableComponent* target = nullptr;
    engine::Ref<TargetableComponent> self;  // read null once the unit is gone
    engine::Ref<AbilitySystem> system;
    AutoAttackComponent* attack = nullptr;
};

TEST_P(FrameworkHoldTest, HoldsHitsProjectilesAndEnergyThenFightsAgain) {
    const Hold hold = GetParam().hold;
    if (hold == Hold::Spawning) {
        self->spawnEffect = LongEffect();
        Frames(1);
        ASSERT_TRUE(self->IsSpawning());
        ExpectNothingFor(kHoldFrames - 2);
        Frames(2);
        ASSERT_FALSE(self->IsSpawning());
    } else {
        FightUntilAHitLands();
        switch (hold) {
            case Hold::Paused:
                context.paused = true;
                ExpectNothingFor(kHoldFrames);
                context.paused = false;
                break;
            case Hold::Stunned:
                self->UpdateEffect(std::make_shared<StatusEffect>(
                    EffectOrigin::Of(&origin), StatusEffectType::Stunned, kHoldSeconds));
                ExpectNothingFor(kHoldFrames - 2);
                Frames(2);
                break;
            case Hold::DiesMidCast:
                FightUntilACastStarts();
                [[fallthrough]];
            case Hold::Dying:
                self->deathEffect = LongEffect();
                self->ForceKill();
                ExpectNothingFor(kHoldFrames - 2);
                Frames(10);
                EXPECT_EQ(self.get(), nullptr);  // gone with its death
                return;
            default: {  // the same window unheld: the unit fights
                const int hitsBefore = hits;
                const int32_t energyBefore = system->Energy();
                Frames(kHoldFrames);
                EXPECT_GT(hits, hitsBefore);
                EXPECT_GT(system->Energy(), energyBefore);
                break;
            }
        }
    }
    FightUntilAHitLands();
    EXPECT_GT(system->Energy(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameworkHoldTest,
    ::testing::Values(HoldCase{"DrinkerNormal", GeneratorType::Drinker, Hold::None},
                      HoldCase{"DrinkerSpawning", GeneratorType::Drinker, Hold::Spawning},
                      HoldCase{"DrinkerPaused", GeneratorType::Drinker, Hold::Paused},
                      HoldCase{"DrinkerStunned", GeneratorType::Drinker, Hold::Stunned},
                      HoldCase{"DrinkerDying", GeneratorType::Drinker, Hold::Dying},
                      HoldCase{"DrinkerDiesMidCast", GeneratorType::Drinker, Hold::DiesMidCast},
                      HoldCase{"CatapultNormal", EnemyType::Catapult, Hold::None},
                      HoldCase{"CatapultSpawning", EnemyType::Catapult, Hold::Spawning},
                      HoldCase{"CatapultPaused", EnemyType::Catapult, Hold::Paused},
                      HoldCase{"CatapultStunned", EnemyType::Catapult, Hold::Stunned},
                      HoldCase{"CatapultDying", EnemyType::Catapult, Hold::Dying},
                      HoldCase{"CatapultDiesMidCast", EnemyType::Catapult, Hold::DiesMidCast}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dusk::test
