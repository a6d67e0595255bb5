// duskbinder: runs the game in a window, or headless for a number of frames.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "core/Game.h"
#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

using namespace dusk::engine;

int main(int argc, char** argv) {
    dusk::app::Options options;
    try {
        options = dusk::app::ParseOptions({argv + 1, argv + argc});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskbinder: %s\n%s", e.what(), dusk::app::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(dusk::app::UsageText(), stdout);
        return 0;
    }

    Application::headless = options.headless;
    Application::seed = options.seed;
    Application::dataDirOverride = options.dataDir;
    if (options.seed) {
        Random::Seed(*options.seed);
        SystemRandom::SetDeterministicSeed(*options.seed);
    }

    std::unique_ptr<Display> display;
    try {
        display = options.headless ? MakeHeadlessDisplay(options.fixedDelta)
                                   : MakeWindowDisplay("Duskbinder", 540, 960);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskbinder: %s (try --headless)\n", e.what());
        return 1;
    }

    Engine& engine = Engine::Get();
    dusk::RegisterGame();
    Scenes::Load(dusk::kBootScene);

    uint64_t frame = 0;
    while (!Application::quitRequested) {
        if (!display->PumpEvents()) break;
        engine.Frame(display->NextDelta());
        display->Present();
        if (options.frames && ++frame >= *options.frames) break;
    }
    engine.Quit();
    Log::Info("duskbinder: quit after {} frames", Time::frameCount());
    return 0;
}
