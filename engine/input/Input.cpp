#include "engine/input/Input.h"

#include <array>
#include <mutex>

#include "engine/Engine.h"
#include "engine/Reset.h"

namespace dusk::engine {
namespace {

constexpr const char* kKeyNames[] = {
    "None",      "A",       "B",       "C",     "D",         "E",          "F",
    "G",         "H",       "I",       "J",     "K",         "L",          "M",
    "N",         "O",       "P",       "Q",     "R",         "S",          "T",
    "U",         "V",       "W",       "X",     "Y",         "Z",          "0",
    "1",         "2",       "3",       "4",     "5",         "6",          "7",
    "8",         "9",       "Space",   "Enter", "Escape",    "Backspace",  "Tab",
    "Delete",    "Left",    "Right",   "Up",    "Down",      "Home",       "End",
    "BackQuote", "Minus",   "Equals",  "Comma", "Period",    "Slash",      "F1",
    "F2",        "F3",      "F4",      "F5",    "F6",        "F7",         "F8",
    "F9",        "F10",     "F11",     "F12",   "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "LeftAlt", "RightAlt"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

constexpr size_t kKeys = static_cast<size_t>(Key::Count);
constexpr int kButtons = 3;

struct InputState {
    std::mutex mutex;  // the queue may be fed from another thread (SDL callbacks)
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> bHeld{}, bDown{}, bUp{};
    Vec2 mouse, lastMouse, scroll;
    std::string text;
    std::vector<Touch> touches;
    bool touchActive = false;
    bool captured = false;
    bool installed = false;
};

InputState& S() {
    static auto state = ProcessValue<InputState>::ResetBy([](InputState& s) {
        std::lock_guard lock(s.mutex);
        s.queue.clear();
        s.frame.clear();
        s.held = s.down = s.up = {};
        s.bHeld = s.bDown = s.bUp = {};
        s.mouse = s.lastMouse = s.scroll = {};
        s.text.clear();
        s.touches.clear();
        s.touchActive = false;
        s.captured = false;
    });
    return *state;
}

size_t K(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }

}  // namespace

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeys; ++i) {
        std::string_view n = kKeyNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t c = 0; c < n.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(n[c])) ==
                   std::tolower(static_cast<unsigned char>(name[c]));
        if (same) return static_cast<Key>(i);
    }
    return Key::None;
}

const char* KeyName(Key k) { return kKeyNames[K(k)]; }

void Input::Push(InputEvent e) {
    EnsureInstalled();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(e));
}

namespace {
InputEvent Ev(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}
}  // namespace

void Input::PointerMove(Vec2 p) {
    InputEvent e = Ev(InputEvent::Kind::PointerMove);
    e.position = p;
    Push(std::move(e));
}
void Input::PointerDown(Vec2 p, int b) {
    InputEvent e = Ev(InputEvent::Kind::PointerDown);
    e.position = p;
    e.button = b;
    Push(std::move(e));
}
void Input::PointerUp(Vec2 p, int b) {
    InputEvent e = Ev(InputEvent::Kind::PointerUp);
    e.position = p;
    e.button = b;
    Push(std::move(e));
}
void Input::Wheel(Vec2 d) {
    InputEvent e = Ev(InputEvent::Kind::Wheel);
    e.wheel = d;
    Push(std::move(e));
}
void Input::KeyDown(Key k) {
    InputEvent e = Ev(InputEvent::Kind::KeyDown);
    e.key = k;
    Push(std::move(e));
}
void Input::KeyUp(Key k) {
    InputEvent e = Ev(InputEvent::Kind::KeyUp);
    e.key = k;
    Push(std::move(e));
}
void Input::Text(std::string t) {
    InputEvent e = Ev(InputEvent::Kind::Text);
    e.text = std::move(t);
    Push(std::move(e));
}

void Input::BeginFrame() {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.frame.swap(s.queue);
        s.queue.clear();
    }
    s.down = s.up = {};
    s.bDown = s.bUp = {};
    s.scroll = {};
    s.text.clear();
    s.lastMouse = s.mouse;
    bool pressed = false, released = false;
    for (auto& e : s.frame) {
        switch (e.kind) {
            case InputEvent::Kind::PointerMove:
                s.mouse = e.position;
                break;
            case InputEvent::Kind::PointerDown:
                s.mouse = e.position;
                if (e.button >= 0 && e.button < kButtons) {
                    s.bDown[static_cast<size_t>(e.button)] = true;
                    s.bHeld[static_cast<size_t>(e.button)] = true;
                    if (e.button == 0) pressed = true;
                }
                break;
            case InputEvent::Kind::PointerUp:
                s.mouse = e.position;
                if (e.button >= 0 && e.button < kButtons) {
                    s.bUp[static_cast<size_t>(e.button)] = true;
                    s.bHeld[static_cast<size_t>(e.button)] = false;
                    if (e.button == 0) released = true;
                }
                break;
            case InputEvent::Kind::Wheel:
                s.scroll += e.wheel;
                break;
            case InputEvent::Kind::KeyDown:
                if (!s.held[K(e.key)]) s.down[K(e.key)] = true;
                s.held[K(e.key)] = true;
                break;
            case InputEvent::Kind::KeyUp:
                s.up[K(e.key)] = true;
                s.held[K(e.key)] = false;
                break;
            case InputEvent::Kind::Text:
                s.text += e.text;
                break;
        }
        e.position = s.mouse;  // wheel and key events happen where the pointer is
    }
    // Touches: the left button is finger 0; Ctrl + wheel spreads two fingers about the pointer.
    s.touches.clear();
    if (pressed || s.bHeld[0] || released || s.touchActive) {
        Touch t;
        t.fingerId = 0;
        t.position = s.mouse;
        t.deltaPosition = s.mouse - s.lastMouse;
        if (pressed && !s.touchActive)
            t.phase = TouchPhase::Began, t.deltaPosition = {};
        else if (released)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition.SqrLength() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        s.touches.push_back(t);
        s.touchActive = s.bHeld[0];
    }
    bool ctrl = s.held[K(Key::LeftCtrl)] || s.held[K(Key::RightCtrl)];
    if (ctrl && s.scroll.y != 0 && s.touches.empty()) {
        float spread = s.scroll.y * kPinchPixelsPerLine * 0.5f;
        float half = 100;  // fingers start 200 points apart
        s.touches.push_back({0, s.mouse - Vec2{half + spread, 0}, {-spread, 0}, TouchPhase::Moved});
        s.touches.push_back({1, s.mouse + Vec2{half + spread, 0}, {spread, 0}, TouchPhase::Moved});
    }
}

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kButtons && S().bHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && S().bDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kButtons && S().bUp[static_cast<size_t>(b)];
}
Vec2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetKey(Key k) { return S().held[K(k)]; }
bool Input::GetKeyDown(Key k) { return S().down[K(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[K(k)]; }
void Input::ConsumeKeyDown(Key k) { S().down[K(k)] = false; }
bool Input::anyKeyDown() {
    for (bool d : S().down)
        if (d) return true;
    return false;
}
const std::string& Input::inputString() { return S().text; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && static_cast<size_t>(i) < t.size() ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<InputEvent>& Input::frameEvents() { return S().frame; }
void Input::SetKeyboardCaptured(bool c) { S().captured = c; }
bool Input::keyboardCaptured() { return S().captured; }

void Input::EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(
        FramePhase::BeginFrame, "input", [] { BeginFrame(); }, -100);
}

}  // namespace dusk::engine
