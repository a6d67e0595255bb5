// One frame of a battle's scenery on a stormy difficulty: the camera following 30 minions up a
// scrolling map (pieces laid on top and removed below as it climbs), the rain veil and the
// lightning. Target: mean logic under 0.3 ms a frame (the 95th percentile beside it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/components/TargetableComponent.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/maps/MapsController.h"
#include "campaign/EnvironmentEffectsManager.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/fx/Camera.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/DrawList.h"
#include "scenes/BattleScenery.h"

namespace {

using namespace dusk;
using engine::Engine;

constexpr int kMinions = 30;
constexpr double kDt = 1.0 / 60;
constexpr float kClimb = 1.5f;  // the minions' speed up the field, units a second

void BM_BattleSceneryFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Engine::Get().Reset();
    BattleScenery::Register();
    // Forces the weather before the scene is loaded, so the whole run, warm-up included, is under
    // the one difficulty. With no instance the run goes on without forcing it.
    if (auto* weather = EnvironmentEffectsManager::Instance()) {
        weather->useDebug = true;
        weather->debugDifficulty = StageDifficulty::Impossible;  // the strongest rain and thunder
    }
    // Registered under the same index that is loaded below. The camera and the "Battle" root with
    // its "Background" child are made first because Build is handed both.
    engine::Scenes::Register(0, "Battle", [](engine::Scene& scene) {
        engine::SceneObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        // The battle camera's start and size, as the battle scene sets them.
        camera.transform().SetLocalPosition({0, BattleScenery::kCameraStartY, -10});
        camera.AddComponent<engine::Camera>().orthographicSize = BattleScenery::kCameraSize;
        engine::SceneObject& root = scene.CreateObject("Battle");
        root.CreateChild("Background");
        BattleScenery::Build(scene, battle::BattleManager::Context(), camera, root,
                             scene.CreateObject("Canvas"));
    });
    engine::Scenes::Load(0);
    engine::Scene& scene = *engine::Scenes::Active();
    std::vector<engine::SceneObject*> minions;
    for (int i = 0; i < kMinions; ++i) {
        engine::SceneObject& o = scene.CreateObject("Minion");
        // Spreads the row from x = -1 to -1 + 0.07 * 29 = 1.03, all at y = 1.
        o.transform().SetLocalPosition({-1 + 0.07f * static_cast<float>(i), 1, 0});
        auto& c = o.AddComponent<engine::CircleCollider>();
        auto& t = o.AddComponent<battle::TargetableComponent>();
        // These objects carry just a collider and a target component, so the pair is entered in
        // the lookup by hand.
        battle::misc::TargetLookup::AddMinion(&c, &t);
        minions.push_back(&o);
    }
    // Moves every minion by 1.5 / 60 = 0.025 units before running the frame, so the frame works on
    // the new positions. The raw pointers need the scene alive, hence no step after the final
    // Reset.
    const auto step = [&] {
        for (engine::SceneObject* m : minions) {
            engine::Vec3 at = m->transform().localPosition();
            at.y += kClimb * static_cast<float>(kDt);
            m->transform().SetLocalPosition(at);
        }
        Engine::Get().Frame(kDt);
    };
    // One untimed second of play: the minions stand at y = 2.5 when measuring starts.
    for (int i = 0; i < 60; ++i) step();
    std::vector<double> frames;
    for (auto _ : state) {
        // The 30 position writes are inside this timing, the push_back is not.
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
    // Needs the ascending sort above. With 1,800 frames the index is 0.95 * 1799 = 1709.05, cut to
    // 1709.
    state.counters["p95_ms"] =
        frames.empty() ? 0
                       : frames[static_cast<size_t>(0.95 * static_cast<double>(frames.size() - 1))];
    // The end state is read before Reset, while the scene's objects still exist.
    const engine::Camera* camera = engine::Camera::main();
    state.counters["camera_y"] = camera ? camera->transform().position().y : 0;
    const auto* maps = engine::Engine::FindObjectOfType<battle::MapsController>(true);
    state.counters["pieces_laid_last"] = maps && maps->Maps().last ? 1 : 0;
    // The draw list as the last step left it, not a mean over the run.
    state.counters["quads"] = static_cast<double>(engine::DrawList::Current().quadCount());
    if (auto* weather = EnvironmentEffectsManager::Instance()) weather->useDebug = false;
    Engine::Get().Reset();
}
// A fixed count keeps the climb equal on fast and slow machines: 1,860 steps with the warm-up,
// 46.5 units, ending at y = 47.5.
BENCHMARK(BM_BattleSceneryFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
