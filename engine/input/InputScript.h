#pragma once
// Scripted input for headless runs: one event a line, so smoke tests and screenshots reach a
// screen the way a player would.
//
//   # comments and blank lines are skipped
//   at 10 tap 270 480          at frame 10, tap the point (x, y) in screenshot pixels
//   tap-object Canvas/Play     tap the centre of the object at that hierarchy path
//   after 5 key Escape         five frames after the previous line, press a key
//   wait-active Canvas/Popup   hold the following lines until the object is active
//   console ad Respawn         run a console command (where the console is open to the
//                              player: a development build or debug access; else it fails)
//
// "at N" waits for frame N, "after N" for N frames after the previous line ran; without either
// a line runs on the frame after the previous one. A tap presses on its frame and releases on
// the next. A wait gives up after 600 frames and at least 10 seconds (a headless frame takes
// microseconds, so a frame count alone gives background loading no time), and a tap on a
// missing or inactive object fails the script: the rest is skipped and `error()` says why.
// A tap-object aims at the centre of the object's rect transform (input's one use of engine/ui),
// else at its position as the main camera shows it.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Input.h"

namespace dusk::engine {

class SceneObject;

class InputScript {
  public:
    struct Line {
        enum class Verb : uint8_t { Tap, TapObject, Key, WaitActive, Console } verb = Verb::Tap;
        enum class When : uint8_t { Next, At, After } when = When::Next;
        uint64_t frame = 0;
        Vec2 pixel;
        std::string path;  // or the console line
        dusk::engine::Key key = dusk::engine::Key::None;
        int number = 0;  // line number in the file
    };

    static constexpr uint64_t kWaitLimit = 600;
    static constexpr double kWaitSeconds = 10;

    // Throws std::invalid_argument naming the line of the first fault.
    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::string& path);

    // Feeds input for the frame about to run (`frame` counts from 1).
    void Step(uint64_t frame);
    bool finished() const { return next_ >= lines_.size() && !releasePending_; }
    bool failed() const { return !error_.empty(); }
    // "input script line N: still waiting for 'PATH'" while a wait holds the script; empty
    // otherwise. A run that ends meanwhile never reached what the script was for.
    std::string OpenWait() const;
    const std::string& error() const { return error_; }
    const std::vector<Line>& lines() const { return lines_; }
    // Real time a wait holds on besides its frames (tests shorten it).
    double waitSeconds = kWaitSeconds;

    // An object by "Root/Child/..." across the loaded scenes, or null.
    static SceneObject* FindPath(std::string_view path);

  private:
    bool Run(const Line& l, uint64_t frame);
    void Fail(const Line& l, std::string why);
    std::vector<Line> lines_;
    size_t next_ = 0;
    uint64_t lastRun_ = 0;
    uint64_t waitStart_ = 0;
    std::chrono::steady_clock::time_point waitSince_;
    bool waiting_ = false;
    bool releasePending_ = false;
    Vec2 releaseAt_;
    dusk::engine::Key releaseKey_ = dusk::engine::Key::None;
    std::string error_;
};

}  // namespace dusk::engine
