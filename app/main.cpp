// duskbinder: runs the game in a window, or headless for a number of frames.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/render/DrawList.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Links.h"
#include "scenes/Game.h"
#include "scenes/TalentEditorScene.h"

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

#ifdef DUSK_DEVELOPMENT_RUN
    // The road tests' game: a development build's debug tools in any build type.
    dusk::platform::AppInfo::SetDevelopmentBuild(true);
#endif
    Application::headless = options.headless;
    Application::seed = options.seed;
    Application::dataDirOverride = options.dataDir;
    if (options.seed) {
        Random::Seed(*options.seed);
        SystemRandom::SetDeterministicSeed(*options.seed);
    }

    std::optional<InputScript> script;
    if (!options.inputScript.empty()) {
        try {
            script = InputScript::Load(options.inputScript);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "duskbinder: %s\n", e.what());
            return 2;
        }
    }

    std::unique_ptr<Display> display;
    try {
        display = options.headless ? MakeHeadlessDisplay(options.fixedDelta)
                                   : MakeWindowDisplay("Duskbinder", 540, 960);
    } catch (const NoDisplayError& e) {
        std::fprintf(stderr, "duskbinder: %s; --headless runs without one\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskbinder: %s (try --headless)\n", e.what());
        return 1;
    }

    Engine& engine = Engine::Get();
    Audio::UseDevice(!options.headless);
    dusk::platform::Links::EnableOpener(!options.headless);  // headless runs only record links
    DebugConsole::Install();
    dusk::RegisterGame();
    if (options.talentEditor.empty()) {
        Scenes::Load(dusk::kBootScene);
    } else if (!dusk::TalentEditorScene::Open(options.talentEditor)) {
        std::fprintf(stderr, "duskbinder: no grimoire branch '%s'\n", options.talentEditor.c_str());
        return 2;
    }

    int exitCode = 0;
    uint64_t frame = 0;
    while (!Application::quitRequested) {
        if (!display->PumpEvents()) break;
        if (script) script->Step(frame + 1);
        // Headless, only a frame a screenshot is taken of is drawn.
        if (display->IsHeadless())
            DrawList::SetWanted(std::any_of(options.screenshots.begin(), options.screenshots.end(),
                                            [&](const auto& s) { return s.frame == frame + 1; }));
        engine.Frame(display->NextDelta());
        display->Present();
        ++frame;
        for (const auto& shot : options.screenshots) {
            if (shot.frame != frame) continue;
            std::string error;
            if (display->SaveScreenshot(shot.file, error)) {
                Log::Info("duskbinder: frame {} written to {}", frame, shot.file);
            } else {
                Log::Error("duskbinder: screenshot of frame {} failed: {}", frame, error);
                exitCode = 1;
            }
        }
        if (options.frames && frame >= *options.frames) break;
    }
    for (const auto& shot : options.screenshots)
        if (shot.frame > frame) {
            Log::Error("duskbinder: no screenshot of frame {}: the run ended at frame {}",
                       shot.frame, frame);
            exitCode = 1;
        }
    if (script && script->failed()) exitCode = 1;
    if (script && !script->failed())
        if (const std::string wait = script->OpenWait(); !wait.empty()) {
            Log::Error("duskbinder: {} when the run ended at frame {}", wait, frame);
            exitCode = 1;
        }
    engine.Quit();
    Log::Info("duskbinder: quit after {} frames", Time::frameCount());
    return exitCode;
}
