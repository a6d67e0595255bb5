// stagesim: plays a scenario's battle headless under auto battle, with the necromancer's
// respawn declined, and prints how it ended and a hash of what happened.
//   stagesim SCENARIO.json [--seed N] [--dt S] [--limit SECONDS]
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/flow/StageScenario.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"

namespace {

using namespace dusk;

struct Args {
    std::string scenario;
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    double limit = 600;
};

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed")
            a.seed = std::stoull(value());
        else if (arg == "--dt")
            a.dt = std::stod(value());
        else if (arg == "--limit")
            a.limit = std::stod(value());
        else if (a.scenario.empty() && !arg.starts_with("--"))
            a.scenario = arg;
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (a.scenario.empty()) throw std::invalid_argument("no scenario given");
    if (!(a.dt > 0) || !(a.limit > 0))
        throw std::invalid_argument("--dt and --limit must be positive");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    battle::StageScenario scenario;
    try {
        args = Parse(argc, argv);
        scenario = battle::StageScenario::Load(battle::StageScenario::Resolve(args.scenario));
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "stagesim: %s\nusage: stagesim SCENARIO.json [--seed N] [--dt S] "
                     "[--limit SECONDS]\n",
                     e.what());
        return 2;
    }

    using namespace dusk::engine;
    // Preferences and saves go to a folder of the run's own, never the player's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("stagesim-{}", ::getpid());
    Application::headless = true;
    Application::seed = args.seed;
    Application::dataDirOverride = data.string();
    Random::Seed(args.seed);
    SystemRandom::SetDeterministicSeed(args.seed);
    Log::SetEcho(false);
    dusk::RegisterGame();

    int exitCode = 0;
    try {
        const StageSimulationResult r =
            StageSimulation::Run(scenario, args.seed, args.dt, args.limit);
        std::printf("outcome: %s\nwave: %d\ntime: %.2f\nhash: %016llx\n", r.outcome.c_str(), r.wave,
                    r.time, static_cast<unsigned long long>(r.hash));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagesim: %s\n", e.what());
        exitCode = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return exitCode;
}
