#pragma once
// The in-game log console: a key (BackQuote, the key left of 1) opens it over the game; it
// shows the log ring with its colour tags and runs typed commands registered by name. "help"
// lists the commands, "clear" empties the log. Its commands change the game, so a gate says
// who may use it (the game lets development builds and testers): refused, the key and the
// frame overlay's key do nothing, it stays closed and every command is refused unrun.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Rect.h"

namespace dusk::engine {

class DrawList;

class DebugConsole {
  public:
    // Gets the words after the command's name; returns what to print (may be empty).
    using Command = std::function<std::string(const std::vector<std::string>& args)>;

    using Gate = bool (*)();
    static constexpr const char* kRefused = "the console is for testers only";
    // Sets who may use the console and returns the gate before; without one nobody may.
    static Gate SetGate(Gate gate);
    static bool Allowed();

    static void Register(std::string name, std::string help, Command fn);
    static bool Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // Runs one typed line and logs it with its output; returns the output (kRefused, and
    // nothing run, for a player the gate refuses).
    static std::string Execute(std::string_view line);

    static bool isOpen();
    static void SetOpen(bool open);
    static void Toggle() { SetOpen(!isOpen()); }
    static const std::string& inputLine();

    static Key toggleKey;
    // Handles the keys (the console step runs it) and draws when open.
    static void Step();
    static void Draw(DrawList& list);
    static void Install();
};

// Frame time in a corner of the screen, switched with F3; below the console while it is open.
class FrameOverlay {
  public:
    // Where it draws, in screen points.
    static Rect Area();
    static bool visible();
    static void SetVisible(bool visible);
    static float averageMilliseconds();  // over the last second or so
    static void Draw(DrawList& list);
    static Key toggleKey;
};

}  // namespace dusk::engine
