// The special minions' templates as spawned: each carries its abilities, wired to the parts
// they use.
#include <gtest/gtest.h>

#include "abilities/components/ChainEffect.h"
#include "abilities/components/PyrogheistBlazingCometComponent.h"
#include "abilities/components/PyrogheistBornInFlamesComponent.h"
#include "abilities/components/PyrogheistFireBallComponent.h"
#include "abilities/components/PyrogheistFlamethrowerComponent.h"
#include "abilities/components/WitchDoctorChainHealComponent.h"
#include "abilities/components/WitchDoctorHealComponent.h"
#include "abilities/components/WitchDoctorMagicMushroomsComponent.h"
#include "abilities/components/WitchDoctorSoulLinkComponent.h"
#include "engine/Engine.h"
#include "tests/abilities/FrameworkArena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

class SpecialMinionsArenaTest : public EngineTest {
  protected:
    // The ability system of the spawned unit carrying T.
    template <class T>
    static AbilitySystem* Carrier(const FrameworkArena& arena) {
        for (AbilitySystem* s : arena.systems)
            if (s->object().GetComponentInChildren<T>()) return s;
        return nullptr;
    }
};

// The fights themselves are played on a campaign stage (the ui tests); here the spawned
// template must carry every ability, wired to its chains.
TEST_F(SpecialMinionsArenaTest, TheWitchDoctorsTemplateCarriesItsAbilitiesAndChains) {
    FrameworkArena arena(11, false);
    arena.AddMinion(GeneratorType::WitchDoctor, 0, 0, 5);
    AbilitySystem* doctor = Carrier<WitchDoctorHealComponent>(arena);
    ASSERT_NE(doctor, nullptr);
    engine::SceneObject& holder = doctor->object();
    EXPECT_NE(holder.GetComponentInChildren<WitchDoctorMagicMushroomsComponent>(), nullptr);
    auto* chainHeal = holder.GetComponentInChildren<WitchDoctorChainHealComponent>();
    auto* soulLink = holder.GetComponentInChildren<WitchDoctorSoulLinkComponent>();
    ASSERT_NE(chainHeal, nullptr);
    ASSERT_NE(soulLink, nullptr);
    for (ChainEffect* chain : {chainHeal->chain.get(), soulLink->chain.get()}) {
        ASSERT_NE(chain, nullptr);
        EXPECT_TRUE(chain->object().IsChildOf(holder));
        // A link for every unit the longest chain reaches.
        EXPECT_GE(chain->lines.size(), static_cast<size_t>(chainHeal->Ability().bounces));
        for (const auto& l : chain->lines) EXPECT_NE(l.get(), nullptr);
    }
    EXPECT_NE(chainHeal->chain.get(), soulLink->chain.get());
    EXPECT_FLOAT_EQ(chainHeal->Ability().cooldown, 10);  // the shipped record, not a default
}

TEST_F(SpecialMinionsArenaTest, ThePyrogheistsTemplateCarriesItsAbilitiesOnItsAutoAttack) {
    FrameworkArena arena(11, false);
    arena.AddMinion(GeneratorType::Pyrogheist, 0, 0, 5);
    AbilitySystem* pyro = Carrier<PyrogheistFireBallComponent>(arena);
    ASSERT_NE(pyro, nullptr);
    engine::SceneObject& holder = pyro->object();
    auto* attack = holder.GetComponentInChildren<AutoAttackComponent>();
    auto* fireball = holder.GetComponentInChildren<PyrogheistFireBallComponent>();
    auto* flame = holder.GetComponentInChildren<PyrogheistFlamethrowerComponent>();
    auto* comet = holder.GetComponentInChildren<PyrogheistBlazingCometComponent>();
    ASSERT_TRUE(flame && comet);
    EXPECT_NE(holder.GetComponentInChildren<PyrogheistBornInFlamesComponent>(), nullptr);
    EXPECT_EQ(fireball->_autoAttack.get(), attack);
    EXPECT_EQ(flame->_auto.get(), attack);
    EXPECT_EQ(comet->_autoAttack.get(), attack);
    // The shipped flamethrower has no reach of its own: it takes the auto attack's.
    EXPECT_FLOAT_EQ(flame->Range(), attack->Range());
    EXPECT_GT(flame->Range(), 0);
}

}  // namespace
}  // namespace dusk::test
