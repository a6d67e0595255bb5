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
#include "abilities/components/ZapsteinComponents.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsLayers.h"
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

// Catches a template still on the plain ranged attack, parts wired to the wrong auto attack, and
// a chain with fewer segments than the overcharge's links.
TEST_F(SpecialMinionsArenaTest, ZapsteinsTemplateCarriesItsAbilitiesAndChain) {
    FrameworkArena arena(11, false);
    arena.AddMinion(GeneratorType::Zapstein, 0, 0, 5);
    AbilitySystem* zap = Carrier<ZapsteinOverchargeComponent>(arena);
    ASSERT_NE(zap, nullptr);
    engine::SceneObject& holder = zap->object();
    auto* attack = holder.GetComponentInChildren<ZapsteinAutoComponent>();
    auto* ult = holder.GetComponentInChildren<ZapsteinOverchargeComponent>();
    auto* fuse = holder.GetComponentInChildren<ZapsteinBlownFuseComponent>();
    auto* coils = holder.GetComponentInChildren<ZapsteinConductorCoilsComponent>();
    auto* punch = holder.GetComponentInChildren<ZapsteinPoweredPunchComponent>();
    ASSERT_TRUE(attack && fuse && coils && punch);
    EXPECT_EQ(zap->AutoAttackRef.get(), &attack->object());
    EXPECT_EQ(attack->_ultComponent.get(), ult);
    EXPECT_EQ(ult->_auto.get(), attack);
    EXPECT_EQ(fuse->_overchargeComponent.get(), ult);
    EXPECT_EQ(coils->_auto.get(), attack);
    EXPECT_EQ(punch->_auto.get(), attack);
    EXPECT_NE(coils->_fieldEffect.get(), nullptr);
    LightningChainComponent* chain = ult->_chainComponent.get();
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->object().IsChildOf(holder));
    EXPECT_GE(chain->_segments.size(), static_cast<size_t>(ult->Ability().ChainTargets));
    for (const auto& s : chain->_segments) EXPECT_NE(s.get(), nullptr);
    EXPECT_GE(engine::PhysicsLayers::NameToLayer("targetable physics"), 0);  // the splash hits it
}

}  // namespace
}  // namespace dusk::test
