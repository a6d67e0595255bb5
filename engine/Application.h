#pragma once
// The running application's command-line settings and its request to quit.
#include <cstdint>
#include <optional>
#include <string>

namespace dusk::engine {

struct Application {
    // Set from the command line by the app.
    static bool headless;
    static std::optional<uint64_t> seed;
    static std::string dataDirOverride;  // empty: the platform default
    static bool IsDeterministic() { return seed.has_value(); }

    // Asks the main loop to end after this frame.
    static void RequestQuit() { quitRequested = true; }
    static bool quitRequested;
};

}  // namespace dusk::engine
