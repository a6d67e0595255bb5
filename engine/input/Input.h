#pragma once
// Keyboard, mouse and touch input. Back ends (the window, an input script, a test) push raw
// events; the input step at the start of each frame applies them, so "pressed this frame" and
// "released this frame" hold for exactly one frame. Positions are screen points (origin
// lower-left, y up). The mouse's left button is touch 0; the wheel with Ctrl held pinches two
// fingers about the pointer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dusk::engine {

enum class Key : uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    BackQuote,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Count,
};

// "Escape", "A", "F3", "Enter"... and back; Key::None when unknown.
Key KeyFromName(std::string_view name);
const char* KeyName(Key key);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind : uint8_t { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    Vec2 position;  // pointer events
    Vec2 wheel;     // Wheel: lines scrolled (y up is away from the user)
    int button = 0;
    Key key = Key::None;
    std::string text;
};

class Input {
  public:
    // --- feeding (applied at the next frame's start) ---
    static void Push(InputEvent e);
    static void PointerMove(Vec2 p);
    static void PointerDown(Vec2 p, int button = 0);
    static void PointerUp(Vec2 p, int button = 0);
    static void Wheel(Vec2 delta);
    static void KeyDown(Key k);
    static void KeyUp(Key k);
    static void Text(std::string utf8);

    // --- reading ---
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // Takes this frame's press of `k` for the caller: later readers this frame see no press
    // (the key still reads as held), so one Escape closes one thing.
    static void ConsumeKeyDown(Key k);
    static bool anyKeyDown();
    static const std::string& inputString();  // text typed this frame
    static int touchCount();
    static Touch GetTouch(int index);
    // This frame's events in arrival order (the event system replays them).
    static const std::vector<InputEvent>& frameEvents();

    // While true the UI gets no keys or text (the debug console holds them).
    static void SetKeyboardCaptured(bool captured);
    static bool keyboardCaptured();

    static constexpr float kPinchPixelsPerLine = 24;
    // Applies the queued events; the input step calls it at the start of the frame.
    static void BeginFrame();
    static void EnsureInstalled();
};

}  // namespace dusk::engine
