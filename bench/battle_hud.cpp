// One frame of the battle screen's presentation: the campaign battle's parts over the field
// (offer strip, popups, boost timers, wave canvas, hit overlay) and 100 units with the shared
// combat-text part, each showing a status icon; 500 floating numbers a second spread over the
// units and a necromancer hit every half second. The units stand still, so the figure is that of
// the numbers, icons and overlay, drawn into the frame's draw list. Target: mean under 0.5 ms
// (the 95th percentile is reported beside it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/UnitPresentation.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/render/DrawList.h"
#include "scenes/BattleHud.h"
#include "ui/LayoutHelpers.h"
#include "ui/ParticleManager.h"

namespace {

using namespace dusk;
using engine::Engine;

constexpr int kUnits = 100;
constexpr double kNumbersPerSecond = 500;
constexpr double kDt = 1.0 / 60;

void BM_BattleHudFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Engine::Get().Reset();
    engine::Scenes::Register(0, "Battle", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::Scene& scene = *engine::Scenes::Active();
    BattleHud::Register();
    BattleHud::Build(LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0), 90);
    scene.CreateObject("Particles").AddComponent<ParticleManager>();
    Engine::Get().Frame(kDt);  // the wave canvas is up before the units come
    std::vector<battle::TargetableComponent*> units;
    for (int i = 0; i < kUnits; ++i) {
        engine::SceneObject& o = scene.CreateObject("Unit");
        o.SetActive(false);
        o.transform().SetLocalPosition(
            {-4.5f + static_cast<float>(i % 10), static_cast<float>(i / 10) * 0.8f, 0});
        auto& effects = o.AddComponent<battle::StatusEffectsComponent>();
        auto& health = o.AddComponent<battle::TargetableComponent>();
        health.StatusEffects = &effects;
        (*battle::UnitPresentation::Decorate)(o);
        o.SetActive(true);
        effects.AddStatusEffect(std::make_shared<battle::StatusEffect>(
            nullptr, i % 2 ? battle::StatusEffectType::Burn : battle::StatusEffectType::Bleed,
            1e6f));
        units.push_back(&health);
    }
    double owed = 0, sinceFog = 0, health = 1;
    size_t next = 0;
    const auto step = [&] {
        for (owed += kNumbersPerSecond * kDt; owed >= 1; owed -= 1) {
            battle::TargetableComponent* u = units[next++ % units.size()];
            battle::TakeDamageInfo hit(nullptr, 10 + static_cast<double>(next % 90), 0, false,
                                       false);
            hit.isCritical = next % 7 == 0;
            u->OnTakeDamage().Raise(u, hit);
        }
        if ((sinceFog += kDt) >= 0.5) {
            sinceFog = 0;
            health = health > 0.2 ? health - 0.05 : 1;
            battle::BattleNecromancerController::NecromancerHit.Raise(nullptr, health);
        }
        Engine::Get().Frame(kDt);
    };
    for (int i = 0; i < 60; ++i) step();  // numbers at their steady count
    std::vector<double> frames;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    state.counters["p95_ms"] =
        frames.empty() ? 0
                       : frames[static_cast<size_t>(0.95 * static_cast<double>(frames.size() - 1))];
    state.counters["quads"] = static_cast<double>(engine::DrawList::Current().quadCount());
    Engine::Get().Reset();
}
BENCHMARK(BM_BattleHudFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
