// Damage intake: the order of the defences, clamping, lifesteal, heals, soul link, death with
// interrupters, respawn, and hit records that outlive their attacker.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "abilities/components/ISoulLink.h"
#include "abilities/effects/BlockEffect.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Stands in for the ability behind a soul link. It is the origin of the link effects, and its list
// names the units that share a hit, so a test must fill both the list and the effects.
class LinkSource : public engine::Behaviour, public ISoulLink {
  public:
    std::vector<TargetRef> linked;
    const std::vector<TargetRef>& LinkedTargets() const override { return linked; }
};

// Two units with 1000 health each, one hit and one hitting, on different lookup sides. The members
// are public because the setup functions of DefenceCase receive the fixture and call them from
// outside the class.
class DamageIntakeTest : public EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        scene = &LoadEmptyScene();
        target = MakeUnit(*scene, 1000);
        attacker = MakeUnit(*scene, 1000, true, LookUpType::Minions);
        RunFrames(1);
        // The records are copied as the event is raised, so they show the hit as listeners saw it
        // even if the caller's record changes later.
        target.health->OnTakeDamage().AddLambda(
            [this](ITargetable*, const TakeDamageInfo& i) { events.push_back(i); });
    }
    void Stat(TestUnit& u, StatType stat, float modifier) {
        u.effects->UpdateStatEffect(std::make_shared<StatEffect>(nullptr, stat, modifier, 0));
    }
    void Status(TestUnit& u, StatusEffectType type) {
        u.effects->UpdateEffect(std::make_shared<StatusEffect>(nullptr, type, 0));
    }
    // Names the attacker after construction, so lifesteal and parries have someone to refer to.
    // TakeDamage writes results back into the record, which is why tests keep it in a variable.
    TakeDamageInfo Hit(double amount) {
        TakeDamageInfo hit(nullptr, amount, 3, true, true);
        hit.origin = attacker.health;
        return hit;
    }

    engine::Scene* scene = nullptr;
    TestUnit target, attacker;
    std::vector<TakeDamageInfo> events;
};

// Each case sets up defences, deals one hit of 100 and checks the outcome. Chances of 1.5
// always win the draw in [0, 1].
struct DefenceCase {
    const char* name;
    std::function<void(DamageIntakeTest&)> setup;
    bool dodgeable;
    // Serves as both the value TakeDamage returns and the health lost, so the two can never be
    // expected to differ.
    double returned;
    // Parried and dodged hits raise no damage event, while one stopped by invulnerability still
    // raises one.
    size_t eventCount;
    bool parried;
    bool recordsNoDamage = false;  // the recorded hit carries no damage, raw damage included
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.name; }

class DefenceOrder : public DamageIntakeTest, public ::testing::WithParamInterface<DefenceCase> {};

// Runs the case's setup, subscribes to parries, deals the hit, then compares the returned damage,
// the health, the number of events and the parry with the case.
TEST_P(DefenceOrder, DecidesWhatTheHitDoes) {
    const DefenceCase& c = GetParam();
    c.setup(*this);
    bool parried = false;
    ITargetable* parriedBy = nullptr;
    target.health->OnParry.AddLambda([&](ITargetable* a) {
        parried = true;
        parriedBy = a;
    });
    TakeDamageInfo hit = Hit(100);
    hit.dodgeable = c.dodgeable;
    // The modifiers are floats, and 0.4f is not exactly 0.4 once widened to double, hence the
    // tolerance.
    EXPECT_NEAR(target.health->TakeDamage(hit), c.returned, 1e-4);
    EXPECT_NEAR(target.health->Health(), 1000 - c.returned, 1e-4);
    // Has to stop the test on a mismatch, because events[0] is read further down.
    ASSERT_EQ(events.size(), c.eventCount);
    EXPECT_EQ(parried, c.parried);
    if (c.parried) {
        EXPECT_EQ(parriedBy, attacker.health);
    }
    if (c.recordsNoDamage) {
        EXPECT_EQ(events[0].damage, 0);
        EXPECT_EQ(events[0].damageRaw, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefenceOrder,
    ::testing::Values(DefenceCase{"Plain", [](auto&) {}, true, 100, 1, false},
                      DefenceCase{"InvulnerableBeatsParry",
                                  [](auto& f) {
                                      // The parry alone would certainly succeed and raise no
                                      // event. One event without damage and no parry show that
                                      // invulnerability is decided first.
                                      f.Status(f.target, StatusEffectType::Invulnerable);
                                      f.Stat(f.target, StatType::Parry, 1.5f);
                                  },
                                  true, 0, 1, false, true},
                      DefenceCase{"Parry", [](auto& f) { f.Stat(f.target, StatType::Parry, 1.5f); },
                                  true, 0, 0, true},
                      DefenceCase{"Dodge", [](auto& f) { f.Stat(f.target, StatType::Dodge, 1.5f); },
                                  true, 0, 0, false},
                      DefenceCase{"Undodgeable",
                                  [](auto& f) { f.Stat(f.target, StatType::Dodge, 1.5f); }, false,
                                  100, 1, false},
                      DefenceCase{"StunnedCannotParry",
                                  [](auto& f) {
                                      // The parry is certain by its chance, so the full 100
                                      // getting through is due to the stun.
                                      f.Stat(f.target, StatType::Parry, 1.5f);
                                      f.Status(f.target, StatusEffectType::Stunned);
                                  },
                                  true, 100, 1, false},
                      DefenceCase{"Block",
                                  [](auto& f) {
                                      // The block is certain and takes off 40%: 100 * (1 - 0.4) =
                                      // 60.
                                      f.target.effects->UpdateStatEffect(
                                          std::make_shared<BlockEffect>(nullptr, 1.5f, 0.4f, 0));
                                  },
                                  true, 60, 1, false},
                      DefenceCase{"BlockAndDefence",
                                  [](auto& f) {
                                      f.target.effects->UpdateStatEffect(
                                          std::make_shared<BlockEffect>(nullptr, 1.5f, 0.4f, 0));
                                      // The two factors multiply: 100 * 0.6 * 1.5 = 90. Adding
                                      // them up would give 110.
                                      f.Stat(f.target, StatType::DefenceReduction, 0.5f);
                                  },
                                  true, 90, 1, false},
                      // Feared: no block, and the defence stays.
                      DefenceCase{"Feared",
                                  [](auto& f) {
                                      f.target.effects->UpdateStatEffect(
                                          std::make_shared<BlockEffect>(nullptr, 1.5f, 0.4f, 0));
                                      f.Stat(f.target, StatType::DefenceReduction, 0.5f);
                                      // Fear drops the factor of 0.6, which leaves 100 * 1.5 =
                                      // 150.
                                      f.Status(f.target, StatusEffectType::Fear);
                                  },
                                  true, 150, 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageIntakeTest, InterceptorTakesTheHitUnlessFeared) {
    // A chance of 1.5 always wins the draw. Adding the same protector again neither counts twice
    // nor replaces that chance with 0.
    target.health->AddInterceptor(attacker.health, 1.5);
    target.health->AddInterceptor(attacker.health, 0.0);  // the first chance stays
    EXPECT_EQ(target.health->Protecters(), 1);
    TakeDamageInfo hit = Hit(100);
    EXPECT_EQ(target.health->TakeDamage(hit), 0);
    EXPECT_DOUBLE_EQ(attacker.health->Health(), 900);
    // The flag is cleared in the caller's own record, so a record that was intercepted is not fit
    // for reuse; the second hit is built anew.
    EXPECT_FALSE(hit.interceptable);
    // Fear on the protected unit is enough to switch the interception off, so the full 100 lands
    // on it.
    Status(target, StatusEffectType::Fear);
    TakeDamageInfo second = Hit(100);
    EXPECT_EQ(target.health->TakeDamage(second), 100);
}

// With 30 health left, a hit of 100 returns 30 and writes 30 into damage, while damageRaw keeps
// the 100. The unit is dying at once, without a frame in between, and takes nothing from later
// hits.
TEST_F(DamageIntakeTest, OverkillClampsAndStartsDeath) {
    target.health->health = 30;
    TakeDamageInfo hit = Hit(100);
    EXPECT_DOUBLE_EQ(target.health->TakeDamage(hit), 30);
    EXPECT_DOUBLE_EQ(hit.damage, 30);
    EXPECT_DOUBLE_EQ(hit.damageRaw, 100);
    EXPECT_TRUE(target.health->IsDying());
    EXPECT_FALSE(target.health->IsValid());
    TakeDamageInfo late = Hit(10);
    EXPECT_EQ(target.health->TakeDamage(late), 0);
}

TEST_F(DamageIntakeTest, LifestealGrowsWithTheVictimsBleed) {
    // Lowered so that the heal has room; at full health the cap would swallow it.
    attacker.health->health = 500;
    target.health->health = 80;
    target.effects->UpdateEffect(std::make_shared<BleedEffect>(1));
    target.effects->UpdateEffect(std::make_shared<BleedEffect>(1));
    TakeDamageInfo hit = Hit(80);
    hit.lifesteal = 0.1;
    target.health->TakeDamage(hit);
    // 80 damage at 0.1 gives 8, and the two bleeds double that to 16, so 500 becomes 516.
    EXPECT_NEAR(attacker.health->Health(), 516, 1e-9);
}

TEST_F(DamageIntakeTest, HealsStopAtTheBaseMaximum) {
    Stat(target, StatType::HealthPercent, 0.5f);
    EXPECT_DOUBLE_EQ(target.health->MaxHealth(), 1500);
    target.health->Heal(nullptr, 200, false, HealingType::Flat);
    // The raised maximum is 1500, but an ordinary heal stops at the base of 1000, where the unit
    // already stands.
    EXPECT_DOUBLE_EQ(target.health->Health(), 1000);
    target.health->health = 400;
    target.health->Heal(nullptr, 0.5, false, HealingType::MaxHealthPercentage);
    // The percentage is taken of the base maximum: 400 + 0.5 * 1000 = 900. Half of 1500 would have
    // run into the cap at 1000.
    EXPECT_DOUBLE_EQ(target.health->Health(), 900);
    // Passing true lets the heal go past the base up to the raised maximum: 900 + 2 * 900 = 2700
    // is cut to 1500.
    target.health->Heal(nullptr, 2.0, true, HealingType::CurrentHealthPercentage);
    EXPECT_DOUBLE_EQ(target.health->Health(), 1500);
    EXPECT_THROW(target.health->Heal(nullptr, 1, false, static_cast<HealingType>(7)),
                 std::out_of_range);
}

// Each linked unit (the one hit among them) takes 30% of the hit split among them, less one
// point, as flat damage; the hit unit keeps 70% on top.
TEST_F(DamageIntakeTest, SoulLinkSharesWithoutHealing) {
    struct Case {
        double hit;
        size_t linked;
        double share;
    };
    // 100 over 4 is 30 / 4 - 1 = 6.5. For 10 over 3 the share is exactly 0, and for 2 over 4 it
    // would be 0.15 - 1 = -0.85, which must count as 0 and not heal.
    const Case cases[] = {{100, 4, 6.5}, {20, 2, 2}, {40, 3, 3}, {10, 3, 0}, {2, 4, 0}};
    for (const Case& c : cases) {
        auto& source = scene->CreateObject("link").AddComponent<LinkSource>();
        std::vector<TestUnit> group = {target};
        while (group.size() < c.linked) group.push_back(MakeUnit(*scene, 1000));
        RunFrames(1);
        for (TestUnit& u : group) {
            // Half health leaves room upwards, so a negative share would show as a heal instead of
            // vanishing at the maximum.
            u.health->health = 500;
            source.linked.push_back(u.health);
            u.effects->UpdateEffect(
                std::make_shared<StatusEffect>(&source, StatusEffectType::SoulLink, 0));
        }
        TakeDamageInfo hit = Hit(c.hit);
        target.health->TakeDamage(hit);
        const std::string name = std::to_string(c.hit) + " over " + std::to_string(c.linked);
        // For 100 over 4 the hit unit ends at 500 - 6.5 - 70 = 423.5 and the others at 493.5.
        EXPECT_NEAR(target.health->Health(), 500 - c.share - c.hit * 0.7, 1e-4) << name;
        for (size_t i = 1; i < group.size(); ++i)
            EXPECT_NEAR(group[i].health->Health(), 500 - c.share, 1e-4) << name << " unit " << i;
        // The target is used again in the next case, so this case's link has to go first, or old
        // groups would share the next hit too.
        for (TestUnit& u : group) u.effects->RemoveEffect(EffectOrigin(&source));
    }
}

// A linked unit that cannot absorb its share loses what it has; the others their whole share.
TEST_F(DamageIntakeTest, SoulLinkShareOfAWeakUnitIsWhatItHas) {
    auto& source = scene->CreateObject("link").AddComponent<LinkSource>();
    std::vector<TestUnit> group = {target, MakeUnit(*scene, 5), MakeUnit(*scene, 1000)};
    RunFrames(1);
    for (TestUnit& u : group) {
        source.linked.push_back(u.health);
        u.effects->UpdateEffect(
            std::make_shared<StatusEffect>(&source, StatusEffectType::SoulLink, 0));
    }
    TakeDamageInfo hit = Hit(100);
    target.health->TakeDamage(hit);
    // The share is 30 / 3 - 1 = 9. The unit with 5 health loses 5, and the 4 it could not absorb
    // are not passed on to the other two.
    EXPECT_NEAR(target.health->Health(), 1000 - 9 - 70, 1e-4);
    EXPECT_DOUBLE_EQ(group[1].health->Health(), 0);
    EXPECT_NEAR(group[2].health->Health(), 991, 1e-4);
}

TEST_F(DamageIntakeTest, DeathInterrupterCancelsDeath) {
    bool deathRaised = false;
    target.health->OnDeath.AddLambda([&](TargetableComponent*) { deathRaised = true; });
    // The interrupter has to restore health itself; returning true then calls the death off.
    target.health->InteruptDeath([this] {
        target.health->health = 10;
        return true;
    });
    TakeDamageInfo hit = Hit(5000);
    target.health->TakeDamage(hit);
    // Gives a death spread over frames time to finish, so that a late OnDeath would be caught.
    RunFrames(2);
    EXPECT_TRUE(target.health->Targetable());
    EXPECT_FALSE(target.health->IsDying());
    EXPECT_FALSE(deathRaised);
}

// The first argument is a fraction of the maximum, so 0.5 of 1000 gives 500. The second starts a
// spell of protection, which is why a hit dealt right after the respawn returns 0.
TEST_F(DamageIntakeTest, RespawnRestoresAndShields) {
    TakeDamageInfo hit = Hit(5000);
    target.health->TakeDamage(hit);
    target.health->Respawn(0.5f, 3.0f);
    EXPECT_DOUBLE_EQ(target.health->Health(), 500);
    EXPECT_TRUE(target.health->IsValid());
    TakeDamageInfo second = Hit(100);
    EXPECT_EQ(target.health->TakeDamage(second), 0);
}

TEST_F(DamageIntakeTest, HitRecordsOutliveTheirAttacker) {
    TakeDamageInfo hit = Hit(100);
    // A lifesteal above 0 gives TakeDamage a reason to use the origin, which must cope with it
    // having become null.
    hit.lifesteal = 0.5;
    engine::Engine::DestroyNow(*attacker.object);
    EXPECT_EQ(hit.origin.get(), nullptr);
    EXPECT_DOUBLE_EQ(target.health->TakeDamage(hit), 100);  // no heal of a gone attacker
}

// The hit checks ask TargetRef::Alive instead of making a handle: both must agree while a unit
// lives, once its health alone is destroyed, and once its whole object is (still in the
// graveyard, so its memory is readable until the frame ends).
TEST_F(DamageIntakeTest, AliveSaysWhatAHandleWould) {
    EXPECT_FALSE(TargetRef::Alive(nullptr));
    // Plain pointers, taken before the destruction, because the point is to question them
    // afterwards.
    ITargetable* t = target.health;
    ITargetable* a = attacker.health;
    EXPECT_TRUE(TargetRef::Alive(t));
    EXPECT_EQ(TargetRef::Alive(t), static_cast<bool>(TargetRef(t)));
    engine::Engine::DestroyNow(*target.health);
    engine::Engine::DestroyNow(*attacker.object);
    // No frame may run between the destruction and this loop. The first pointer covers a destroyed
    // component, the second a destroyed object.
    for (ITargetable* gone : {t, a}) {
        EXPECT_FALSE(TargetRef::Alive(gone));
        EXPECT_EQ(TargetRef::Alive(gone), static_cast<bool>(TargetRef(gone)));
    }
}

}  // namespace
}  // namespace dusk::test
