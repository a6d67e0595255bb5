// stagesim: plays a scenario's battle headless under auto battle, with the necromancer's
// respawn declined, and prints how it ended and a hash of what happened.
//   stagesim SCENARIO.json [--seed N] [--dt S] [--limit SECONDS]
//   stagesim --stage INDEX [TEAM_SCENARIO.json] [--seed N] [--dt S] [--limit SECONDS]
//   stagesim --help
// With --casts every ability cast is printed as it happens: "cast FRAME UNIT ABILITY".
// A campaign stage of the first kingdom on Normal is entered as the game enters it and played by
// the team of the scenario named (ForestEdge's when none is).
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/StageScenario.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/DataFolder.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"

namespace {

using namespace dusk;

constexpr const char* kUsage =
    "usage: stagesim SCENARIO.json [--seed N] [--dt S] [--limit SECONDS] [--casts]\n"
    "       stagesim --stage INDEX [TEAM_SCENARIO.json] [--seed N] [--dt S] [--limit SECONDS]"
    " [--casts]\n"
    "       stagesim --help\n";

struct Args {
    std::string scenario;
    int stage = -1;  // a campaign stage instead of the scenario's waves
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    double limit = 600;
    bool casts = false;  // print every ability cast
};

// The whole text as a number, or an error that names the option.
template <class Convert>
auto Number(const std::string& option, const std::string& text, Convert convert) {
    try {
        size_t used = 0;
        const auto value = convert(text, &used);
        if (used == text.size()) return value;
    } catch (const std::logic_error&) {
    }
    throw std::invalid_argument(option + " needs a number, not '" + text + "'");
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed")
            a.seed = Number(arg, value(), [](auto& s, size_t* n) { return std::stoull(s, n); });
        else if (arg == "--dt")
            a.dt = Number(arg, value(), [](auto& s, size_t* n) { return std::stod(s, n); });
        else if (arg == "--limit")
            a.limit = Number(arg, value(), [](auto& s, size_t* n) { return std::stod(s, n); });
        else if (arg == "--casts")
            a.casts = true;
        else if (arg == "--stage")
            a.stage = Number(arg, value(), [](auto& s, size_t* n) { return std::stoi(s, n); });
        else if (a.scenario.empty() && !arg.starts_with("--"))
            a.scenario = arg;
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (a.stage < 0 && a.scenario.empty()) throw std::invalid_argument("no scenario given");
    if (a.scenario.empty()) a.scenario = "ForestEdge";
    if (!(a.dt > 0) || !(a.limit > 0))
        throw std::invalid_argument("--dt and --limit must be positive");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    Args args;
    battle::StageScenario scenario;
    try {
        args = Parse(argc, argv);
        scenario = battle::StageScenario::Load(battle::StageScenario::Resolve(args.scenario));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagesim: %s\n%s", e.what(), kUsage);
        return 2;
    }

    using namespace dusk::engine;
    // Preferences and saves go to a folder of the run's own, never the player's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("stagesim-{}", ::getpid());
    Application::headless = true;
    Application::seed = args.seed;
    Application::dataDirOverride = data.string();
    // The folder goes when the run ends: nothing written there needs to wait for the disk.
    platform::SetWaitForDisk(false);
    Random::Seed(args.seed);
    SystemRandom::SetDeterministicSeed(args.seed);
    Log::SetEcho(false);
    dusk::RegisterGame();
    if (args.casts)
        battle::AbilityCasts::Any.AddLambda([](battle::AbilitySystem* s, std::string_view a) {
            std::printf("cast %llu %s %.*s\n",
                        static_cast<unsigned long long>(engine::Time::frameCount()),
                        battle::TargetableComponent::UnitRoot(s->object()).name.c_str(),
                        static_cast<int>(a.size()), a.data());
        });

    int exitCode = 0;
    try {
        const StageSimulationResult r =
            args.stage >= 0
                ? StageSimulation::RunStage(args.stage, scenario, args.seed, args.dt, args.limit)
                : StageSimulation::Run(scenario, args.seed, args.dt, args.limit);
        std::printf("outcome: %s\nwave: %d\ntime: %.2f\nhash: %016llx\n", r.outcome.c_str(), r.wave,
                    r.time, static_cast<unsigned long long>(r.hash));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagesim: %s\n", e.what());
        exitCode = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    // Everything the run made is gone or printed: the engine's teardown (scenes, worker threads,
    // caches) would only cost time, and nothing it might still write is kept.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
