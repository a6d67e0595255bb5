#pragma once
// Command-line options of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dusk::app {

struct Options {
    bool headless = false;
    std::optional<uint64_t> frames;  // quit after this many frames
    std::optional<uint64_t> seed;
    std::string dataDir;
    double fixedDelta = 1.0 / 60.0;  // headless frame length
    bool help = false;
    std::string inputScript;  // scripted input for headless runs
    struct Screenshot {
        uint64_t frame;
        std::string file;
    };
    std::vector<Screenshot> screenshots;  // PNGs to write after these frames
    std::string talentEditor;             // a grimoire branch to lay out instead of playing
};

// Throws std::invalid_argument with a message for the user on a bad option.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace dusk::app
