// Frame work in a window on SDL's software renderer, as on a machine without a GPU: the
// engine's frame and the drawing of its list (the wait for the screen's next frame left out).
// The battle ten seconds into a ten-wave stage, and the armory's collection showing 1,001
// cards. Goal: at most 8 ms per frame (mean; the 95th percentile and the drawing alone are
// reported), the process at or under 100 MiB ("rss_mib", its peak). Needs an X server: the
// one DISPLAY names, else an Xvfb of its own; skipped where none starts.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/StageScenario.h"
#include "bench/GameRun.h"
#include "economy/IdleManager.h"
#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ArmoryMinionCardButton.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"

extern char** environ;

namespace {

using namespace dusk::engine;
namespace fs = std::filesystem;
constexpr double kDt = 1.0 / 60.0;

// An Xvfb of the benchmark's own where no display is named; it ends with the program.
class OwnXServer {
  public:
    OwnXServer() {
        if (std::getenv("DISPLAY")) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                              "540x960x24", "-nolisten",  "tcp",      nullptr};
        if (::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = 0;
        ::close(fds[1]);
        // It writes the display number it took once it listens.
        pollfd p{fds[0], POLLIN, 0};
        char number[16] = {};
        if (pid_ && ::poll(&p, 1, 5000) == 1 && ::read(fds[0], number, sizeof number - 1) > 0)
            ::setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
        ::close(fds[0]);
    }
    ~OwnXServer() {
        if (pid_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

  private:
    pid_t pid_ = 0;
};

// The window, or nullptr with the benchmark skipped.
std::unique_ptr<Display> Window(benchmark::State& state) {
    static OwnXServer server;
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    try {
        return MakeWindowDisplay("Duskbinder bench", 540, 960, /*paced=*/false);
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("skipped: ") + e.what()).c_str());
        return nullptr;
    }
}

// The game goes before its window; then the data folder.
struct Finish {
    std::unique_ptr<Display>& display;
    fs::path dir;
    ~Finish() {
        Engine::Get().Reset();
        display.reset();
        fs::remove_all(dir);
    }
};

void Prepare(const fs::path& dir) {
    Log::SetEcho(false);
    fs::remove_all(dir);
    Application::dataDirOverride = dir.string();
    Application::headless = false;
    Application::seed = 1;
    ::setenv("DUSK_NTP_SERVER", "127.0.0.1", 1);
    Engine::Get().Reset();
}

// Times frames through the window: all the work, and the drawing alone.
void TimeWindowFrames(benchmark::State& state, Display& display) {
    std::vector<double> ms;
    double drawing = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        display.PumpEvents();
        Engine::Get().Frame(kDt);
        const auto framed = std::chrono::steady_clock::now();
        display.Present();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawing += std::chrono::duration<double, std::milli>(end - framed).count();
    }
    if (ms.empty()) return;
    double sum = 0;
    for (double v : ms) sum += v;
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["draw_ms"] = drawing / static_cast<double>(ms.size());
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    state.counters["rss_mib"] = static_cast<double>(use.ru_maxrss) / 1024.0;
}

size_t CountObjects(const SceneObject& o) {
    size_t n = 1;
    for (size_t i = 0; i < o.childCount(); ++i) n += CountObjects(o.child(i));
    return n;
}

// What the game holds beyond its drawing: the scene objects alive, and the icon and glyph atlas
// pages (their pixels; the renderer keeps a texture of the same size for each).
void CountHeld(benchmark::State& state) {
    std::vector<Scene*> scenes = Scenes::Loaded();
    scenes.push_back(&Scenes::KeptScene());
    size_t objects = 0;
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->roots()) objects += CountObjects(*root);
    state.counters["objects"] = static_cast<double>(objects);
    const auto bytes = [](const Raster& (*page)(uint32_t)) {
        size_t sum = 0;
        for (uint32_t i = 0; !page(i).empty(); ++i) sum += page(i).pixels.size() * sizeof(uint32_t);
        return static_cast<double>(sum) / (1024.0 * 1024.0);
    };
    state.counters["icon_atlas_mib"] = bytes(&Sprites::AtlasPage);
    state.counters["glyph_atlas_mib"] = bytes(&Fonts::AtlasPage);
}

void BM_WindowBattleFrame(benchmark::State& state) {
    const fs::path dir = bench::BenchFolder("window_battle");
    Prepare(dir);
    std::unique_ptr<Display> display = Window(state);
    if (!display) return;
    Finish finish{display, dir};
    dusk::RegisterGame();
    static const dusk::battle::StageScenario waves =
        dusk::battle::StageScenario::Load(dusk::battle::StageScenario::Resolve("LongMarch"));
    // Ten seconds in: the waves are spawning and auto battle summons.
    dusk::StageSimulation::Run(waves, 1, kDt, 10, true);
    TimeWindowFrames(state, *display);
    CountHeld(state);
}
BENCHMARK(BM_WindowBattleFrame)->Unit(benchmark::kMillisecond);

// A tap at the centre of the object at `path`, and frames for what it opens.
bool Tap(Display& display, const std::string& path) {
    SceneObject* o = InputScript::FindPath(path);
    ui::RectTransform* rt = o && o->activeInTree() ? ui::FindRect(*o) : nullptr;
    if (!rt) return false;
    const Vec2 p = rt->ScreenCenter();
    Input::PointerMove(p);
    Input::PointerDown(p);
    display.PumpEvents();
    Engine::Get().Frame(kDt);
    Input::PointerUp(p);
    for (int i = 0; i < 30; ++i) Engine::Get().Frame(kDt);
    return true;
}

void BM_WindowInventoryFrame(benchmark::State& state) {
    const fs::path dir = bench::BenchFolder("window_inventory");
    Prepare(dir);
    std::unique_ptr<Display> display = Window(state);
    if (!display) return;
    Finish finish{display, dir};
    dusk::RegisterGame();
    Scenes::Load(dusk::kBootScene);
    if (!bench::RunToMainScene()) {
        state.SkipWithError("the home screen never became ready");
        return;
    }
    using dusk::GeneratorType;
    const GeneratorType kinds[] = {GeneratorType::Zombie, GeneratorType::Skeleton,
                                   GeneratorType::Ghost};
    dusk::BagObject& bag = *dusk::InventoryManager::CardsBag();
    bag.SetSize(std::max(bag.Size(), 1001));  // room for them all
    const int had = bag.Count();
    for (int i = 0; i + had < 1001; ++i)
        dusk::InventoryManager::AddCard(kinds[i % 3], 1 + i % 5, 1 + i % 20);
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(kDt);
    if (bag.Count() < 1001) {
        state.SkipWithError("the cards bag does not hold 1,001 cards");
        return;
    }
    if (!Tap(*display, "HomeCanvas/Menu/ArmoryTab") ||
        !Tap(*display, "HomeCanvas/Pages/Content/ArmoryPage/MinionPanel/Collection") ||
        !InputScript::FindPath("HomeCanvas/Armory/Collection/ArmoryCards/Cards")) {
        state.SkipWithError("the armory's collection did not open");
        return;
    }
    TimeWindowFrames(state, *display);
    CountHeld(state);
    state.counters["cards"] = static_cast<double>(bag.Count());
    // The card views the armory holds, page and collection: what is shown, not what is owned.
    state.counters["card_views"] = static_cast<double>(
        Engine::FindObjectsOfType<dusk::ArmoryMinionCardButton>(true).size() +
        Engine::FindObjectsOfType<dusk::ArmoryMinionCardPooledView>(true).size());
}
BENCHMARK(BM_WindowInventoryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
