/*
 * Stands in for the battle's state with plain public fields, which the getters return by
 * reference, so a test's change shows at the next call. The fixture builds an arena for each test,
 * installs its context after that, and steps the engine at 60 frames a second.
 */
#pragma once
// The least battle context: the pause flag, the team, the necromancer and Didozo models and the
// waves, all set by the test; and a fixture that fights on an arena under it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace dusk::test {

class TestContext : public battle::IBattleContext {
  public:
    // Both pause settings share this flag, so setting either one changes what both getters report.
    bool paused = false;
    std::vector<dusk::Minion> team;
    std::optional<dusk::Minion> necromancer;
    std::optional<dusk::Minion> didozo;
    std::vector<Wave> waves;
    engine::Event<IBattleContext*> lost;
    const std::vector<dusk::Minion>& Minions() const override { return team; }
    const std::optional<dusk::Minion>& Necromancer() const override { return necromancer; }
    const std::optional<dusk::Minion>& Didozo() const override { return didozo; }
    const std::vector<Wave>& Waves() const override { return waves; }
    // Null for every type, even one that is in team. This method also hides the type of the same
    // name, hence dusk::Minion throughout the class.
    const dusk::Minion* Minion(GeneratorType) const override { return nullptr; }
    battle::BattleEnvironment BattleEnvironment() const override { return {}; }
    void ReloadMinions(const BagObject*, const BagObject*, const BagObject*) override {}
    void ReloadMinions() override {}
    bool Paused() const override { return paused; }
    void SetPaused(bool v) override { paused = v; }
    bool PausedWithAnimations() const override { return paused; }
    void SetPausedWithAnimations(bool v) override { paused = v; }
    engine::Event<IBattleContext*>& OnCombatLost() override { return lost; }
    void CombatLost() override { lost.Raise(this); }
};

// A seeded arena whose units read a TestContext.
class ArenaFixture : public ::testing::Test {
  public:
    explicit ArenaFixture(uint64_t seed) : seed_(seed) {}
    void SetUp() override {
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(seed_);
        // The provider gets the address of a member, which lives until the fixture itself is
        // destroyed, after TearDown.
        combat_v2::CombatContextProvider::SetContext(&context);
    }
    void TearDown() override {
        arena.reset();
        engine::Engine::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
    template <class C>
    static C* Last() {
        // Last in the order the engine lists them, or null when there are none.
        auto all = engine::Engine::FindObjectsOfType<C>(false);
        return all.empty() ? nullptr : all.back();
    }
    TestContext context;
    std::unique_ptr<Arena> arena;

  private:
    uint64_t seed_;
};

}  // namespace dusk::test
