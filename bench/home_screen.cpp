// One frame of the home screen, headless: the game started from its boot scene on a data folder
// of its own, through the start-up chain into the main scene, with its counters, gain labels,
// menu, pages, income pile and managers running. Target: under 0.5 ms per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scenes/Game.h"
#include "economy/IdleManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/input/InputScript.h"
#include "engine/render/DrawList.h"

namespace {

using namespace dusk::engine;

void BM_HomeScreenFrame(benchmark::State& state) {
    Log::SetEcho(false);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dusk_bench_home_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Application::dataDirOverride = dir.string();
    Application::headless = true;
    Application::seed = 1;  // the platform answers at the next frame
    ::setenv("DUSK_NTP_SERVER", "127.0.0.1", 1);
    Engine::Get().Reset();
    dusk::RegisterGame();
    Scenes::Load(dusk::kBootScene);
    // The first start waits for the terms agreement.
    InputScript script = InputScript::Parse(
        "wait-active SceneTransitioner/AgreementPopup/Window/Accept\n"
        "after 10 tap-object SceneTransitioner/AgreementPopup/Window/Accept\n");
    for (uint64_t frame = 1; frame < 5000; ++frame) {
        Scene* active = Scenes::Active();
        if (active && active->buildIndex() == dusk::kMainScene && dusk::IdleManager::IsReady())
            break;
        script.Step(frame);
        Engine::Get().Frame(1.0 / 60);
    }
    if (!dusk::IdleManager::IsReady()) {
        state.SkipWithError("the home screen never became ready");
        return;
    }
    // Past the splash, the first layout and the menu's first page.
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
