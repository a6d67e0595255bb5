// The special minions' templates in a fight: each one's abilities are on its template, and
// each is used against real enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/components/ChainEffect.h"
#include "abilities/components/WitchDoctorChainHealComponent.h"
#include "abilities/components/WitchDoctorHealComponent.h"
#include "abilities/components/WitchDoctorMagicMushroomsComponent.h"
#include "abilities/components/WitchDoctorSoulLinkComponent.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "tests/abilities/FrameworkArena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

class SpecialMinionsArenaTest : public EngineTest {
  protected:
    // The special minion in the middle of four Drinkers close together, against waves of five
    // Infantry.
    static void Populate(FrameworkArena& arena, GeneratorType special) {
        for (int i = 0; i < 5; ++i)
            arena.AddMinion(i == 2 ? special : GeneratorType::Drinker,
                            -0.6f + 0.3f * static_cast<float>(i), 0, 10);
        Wave(arena, 4);
    }
    static void Wave(FrameworkArena& arena, float y) {
        for (int i = 0; i < 5; ++i)
            arena.AddEnemy(EnemyType::Infantry, -1.0f + 0.5f * static_cast<float>(i), y, 3);
    }
    // Frames with a new wave 4 ahead of `at` whenever one is beaten.
    static void Fight(FrameworkArena& arena, int n, ITargetable* at) {
        Frames(n);
        if (arena.EnemiesAlive() == 0) Wave(arena, at->Position().y + 4);
    }
    // The ability system of the unit carrying T.
    template <class T>
    static AbilitySystem* Carrier(const FrameworkArena& arena) {
        for (AbilitySystem* s : arena.systems)
            if (s->object().GetComponentInChildren<T>()) return s;
        return nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
};

TEST_F(SpecialMinionsArenaTest, TheWitchDoctorHealsChainsAndLinksItsAllies) {
    FrameworkArena arena(11, false);
    Populate(arena, GeneratorType::WitchDoctor);
    AbilitySystem* doctor = Carrier<WitchDoctorHealComponent>(arena);
    ASSERT_NE(doctor, nullptr);
    engine::SceneObject& holder = doctor->object();
    ASSERT_NE(holder.GetComponentInChildren<WitchDoctorMagicMushroomsComponent>(), nullptr);
    auto* chainHeal = holder.GetComponentInChildren<WitchDoctorChainHealComponent>();
    auto* soulLink = holder.GetComponentInChildren<WitchDoctorSoulLinkComponent>();
    ASSERT_NE(chainHeal, nullptr);
    ASSERT_NE(soulLink, nullptr);
    ASSERT_NE(chainHeal->chain.get(), nullptr);
    ASSERT_NE(soulLink->chain.get(), nullptr);
    const engine::Ref<WitchDoctorChainHealComponent> heal = chainHeal;
    const engine::Ref<WitchDoctorSoulLinkComponent> link = soulLink;
    ITargetable* self = doctor->SelfTarget();
    int heals = 0;
    for (const auto& [id, e] : misc::TargetLookup::Minions())
        if (ITargetable* t = e.target.get())
            t->OnTakeDamage().AddLambda([&](ITargetable*, const TakeDamageInfo& i) {
                if (i.damage < 0 && i.origin.get() == self) ++heals;
            });
    bool chained = false, linked = false;
    for (int f = 0; f < 3600 && !(chained && linked && heals >= 3); ++f) {
        Fight(arena, 1, self);
        ASSERT_TRUE(heal) << "the doctor died at frame " << f;
        // The doctor is frail and its cooldowns long: keep it standing until they come round.
        if (self->Health() < self->MaxHealth() / 2)
            self->Heal(nullptr, self->MaxHealth(), false, HealingType::Flat);
        chained = chained || heal->chain->IsActive();
        linked = linked || !link->LinkedTargets().empty();
    }
    EXPECT_GE(heals, 3);
    EXPECT_TRUE(chained);
    EXPECT_TRUE(linked);
}

}  // namespace
}  // namespace dusk::test
