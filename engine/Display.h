#pragma once
// Where frames go: a window, or nowhere (headless). The app's loop asks the display for input
// and real time, runs a frame, then presents. Either kind can write the last drawn frame to a
// PNG file with the software renderer, so screenshots need no display at all.
#include <memory>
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
// A resizable window of the game's logical size; throws std::runtime_error without a display.
std::unique_ptr<Display> MakeWindowDisplay(const std::string& title, int width, int height);

}  // namespace dusk::engine
