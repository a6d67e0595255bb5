#pragma once
// Where frames go: a window, or nowhere (headless). The app's loop asks the display for input
// and real time, runs a frame, then presents. Either kind can write the last drawn frame to a
// PNG file with the software renderer, so screenshots need no display at all.
#include <memory>
#include <stdexcept>
#include <string>

namespace dusk::engine {

class Display {
  public:
    virtual ~Display() = default;
    // Handles window and input events; false once the user closed the window.
    virtual bool PumpEvents() = 0;
    virtual void Present() = 0;
    virtual bool IsHeadless() const = 0;
    // Seconds since the previous call (a fixed value for headless runs).
    virtual double NextDelta() = 0;
    // Draws the frame's draw list into a PNG file; false with `error` set when it fails.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

// Draws nothing; every frame lasts exactly `fixedDelta` seconds.
std::unique_ptr<Display> MakeHeadlessDisplay(double fixedDelta);
// No display can be reached: none is named, or SDL finds only drivers that show nothing.
class NoDisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A resizable window of the game's logical size; throws NoDisplayError without a display and
// std::runtime_error when the window or its renderer cannot be made. Presenting holds the loop
// to the screen's rate unless `paced` is false (a benchmark timing the work alone).
std::unique_ptr<Display> MakeWindowDisplay(const std::string& title, int width, int height,
                                           bool paced = true);

}  // namespace dusk::engine
