#pragma once
// The whole game, headless, on a data folder of the benchmark's own: started from its boot scene
// and driven frame by frame up to the main scene, as a player would reach it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "economy/IdleManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/input/InputScript.h"
#include "scenes/Game.h"
#include "tests/support/FirstStart.h"

namespace bench {

inline std::filesystem::path BenchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("dusk_bench_" + name + "_" + std::to_string(::getpid()));
}

// A fresh process state on `dataDir`, the game registered and its boot scene loading.
inline void StartGame(const std::filesystem::path& dataDir) {
    using namespace dusk::engine;
    Log::SetEcho(false);
    Application::dataDirOverride = dataDir.string();
    Application::headless = true;
    Application::seed = 1;  // the platform answers at the next frame
    ::setenv("DUSK_NTP_SERVER", "127.0.0.1", 1);
    Engine::Get().Reset();
    dusk::RegisterGame();
    Scenes::Load(dusk::kBootScene);
}

inline bool InMainScene() {
    const dusk::engine::Scene* active = dusk::engine::Scenes::Active();
    return active && active->buildIndex() == dusk::kMainScene && dusk::IdleManager::IsReady();
}

// Frames until the main scene is up (the terms are accepted when asked, the guest chosen, the
// first tutorial battle played with the mouse until won) with the other tutorials finished as
// a player who has gone through them leaves them; the frames it took, or 0 when it never came.
inline uint64_t RunToMainScene() {
    using namespace dusk::engine;
    std::optional<InputScript> script =
        InputScript::Load(std::string(DUSK_FIXTURES_DIR) + "/startup/first_battle_start.txt");
    dusk::test::FirstBattleEnd end(DUSK_FIXTURES_DIR);
    uint64_t step = 0;
    for (uint64_t frame = 1; frame < 20000; ++frame) {
        if (InMainScene()) {
            dusk::test::FinishTutorials();
            return frame;
        }
        const Scene* active = Scenes::Active();
        if (active && active->buildIndex() == dusk::TutorialManager::kFirstBattleScene)
            end.Step(script, step);
        if (script) script->Step(++step);
        Engine::Get().Frame(1.0 / 60);
    }
    return 0;
}

// A fresh game in its own folder `dir`, run to the home screen and past its first layout and
// the menu's first page; false, the benchmark skipped, when the home screen never came.
inline bool StartAtHome(benchmark::State& state, const std::string& name,
                        std::filesystem::path& dir) {
    dir = BenchFolder(name);
    std::filesystem::remove_all(dir);
    StartGame(dir);
    if (!RunToMainScene()) {
        state.SkipWithError("the home screen never became ready");
        return false;
    }
    for (int i = 0; i < 60; ++i) dusk::engine::Engine::Get().Frame(1.0 / 60);
    return true;
}

// Times one 60 Hz frame per iteration and reports the 95th percentile as "p95_ms".
inline void TimeFrames(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dusk::engine::Engine::Get().Frame(1.0 / 60);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}

}  // namespace bench
