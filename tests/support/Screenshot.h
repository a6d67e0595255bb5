#pragma once
// Frames and pictures of a test's display, for the screenshot tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Display.h"
#include "engine/Engine.h"

namespace dusk::test {

// Runs `n` frames through the display, as the game loop does.
inline void RunDisplayFrames(engine::Display& display, int n) {
    for (int i = 0; i < n; ++i) {
        display.PumpEvents();
        engine::Engine::Get().Frame(display.NextDelta());
        display.Present();
    }
}

// Writes the display's current frame as a PNG named `name` in $DUSK_SHOT_DIR (or the temporary
// folder); `minBytes` above 0 also checks that the file holds more than a blank frame would.
inline void SaveShot(engine::Display& display, const std::string& name, uintmax_t minBytes = 0) {
    const char* out = std::getenv("DUSK_SHOT_DIR");
    const std::filesystem::path file =
        std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(display.SaveScreenshot(file.string(), error)) << error;
    if (minBytes > 0) {
        EXPECT_GT(std::filesystem::file_size(file), minBytes) << name;
    }
}

}  // namespace dusk::test
