// A hit record keeps the origin its constructor is given, so lifesteal and parry find their
// attacker without the caller setting it again.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/units/TakeDamageInfo.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Checks that three ways of constructing a hit record store the attacker and the damage and set
// the flags of their kind, and that a lifesteal hit heals the attacker it was given. The
// parameterised fixture makes one live attacker, and each Form builds its record from that unit
// and once more from null. The last test deals real damage between two units and reads their
// health.
struct Form {
    const char* name;
    std::function<TakeDamageInfo(ITargetable*)> build;
    bool dodgeable, blockable, isHealing, isStatusEffect;
    int32_t type;
};
void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

class TakeDamageInfoForms : public EngineTest, public ::testing::WithParamInterface<Form> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        attacker = MakeUnit(LoadEmptyScene(), 1000, true, LookUpType::Minions);
        RunFrames(1);
    }
    TestUnit attacker;
};

TEST_P(TakeDamageInfoForms, KeepTheOriginTheyAreGiven) {
    const Form& f = GetParam();
    const TakeDamageInfo given = f.build(attacker.health);
    EXPECT_EQ(given.origin.get(), attacker.health);
    EXPECT_EQ(given.damage, 40);
    EXPECT_EQ(given.damageRaw, 40);
    EXPECT_EQ(given.dodgeable, f.dodgeable);
    EXPECT_EQ(given.blockable, f.blockable);
    EXPECT_EQ(given.isHealing, f.isHealing);
    EXPECT_EQ(given.isStatusEffect, f.isStatusEffect);
    EXPECT_EQ(given.type, f.type);
    EXPECT_TRUE(given.parryable);
    EXPECT_TRUE(given.interceptable);
    // A null attacker is accepted and leaves the origin empty; the lifesteal test relies on this
    // for its first wound.
    EXPECT_FALSE(f.build(nullptr).origin);
}

// The lambdas select three overloads by their arguments. Only the first passes a type, 7; the
// status and heal forms take none and must report 0.
INSTANTIATE_TEST_SUITE_P(
    Constructors, TakeDamageInfoForms,
    ::testing::Values(
        Form{"Hit", [](ITargetable* o) { return TakeDamageInfo(o, 40, 7, true, false); }, true,
             false, false, false, 7},
        Form{"StatusTick",
             [](ITargetable* o) { return TakeDamageInfo(o, 40, StatusEffectType::Burn); }, false,
             false, false, true, 0},
        Form{"Heal", [](ITargetable* o) { return TakeDamageInfo(o, 40, true); }, false, false, true,
             false, 0}),
    [](const ::testing::TestParamInfo<Form>& p) { return std::string(p.param.name); });

class TakeDamageInfoOrigin : public EngineTest {};

// The attacker is healed back only when the hit names it: the record carries no other link.
TEST_F(TakeDamageInfoOrigin, ALifestealHitHealsTheOriginGivenToItsConstructor) {
    engine::Scene& scene = LoadEmptyScene();
    TestUnit target = MakeUnit(scene, 1000);
    TestUnit attacker = MakeUnit(scene, 1000, true, LookUpType::Minions);
    RunFrames(1);
    // Brings the attacker down from 1000 to 500 first, so that a heal has room to show. The wound
    // names no origin, so nobody is healed by it.
    TakeDamageInfo wound(nullptr, 500, 0, false, false);
    attacker.health->TakeFlatDamage(wound);
    ASSERT_EQ(attacker.health->Health(), 500);

    TakeDamageInfo hit(attacker.health, 100, 0, false, false);
    hit.lifesteal = 0.5;
    EXPECT_EQ(target.health->TakeDamage(hit), 100);
    EXPECT_EQ(target.health->Health(), 900);
    // Half of the 100 dealt comes back: 500 + 100 * 0.5 = 550.
    EXPECT_EQ(attacker.health->Health(), 550);
}

}  // namespace
}  // namespace dusk::test
