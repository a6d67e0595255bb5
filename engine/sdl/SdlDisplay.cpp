// The displays: a window over SDL2, and the headless one. Both draw the frame's draw list
// (the window each frame, both on a screenshot) and the window feeds SDL input to Input.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlDrawer.h"

namespace dusk::engine {

namespace {

// Whether the machine has a graphics device. Without one, OpenGL is Mesa's software
// rasteriser: its compiler alone keeps some 85 MB resident and each frame costs several ms of
// CPU, for what SDL's own software renderer draws in one, with no more than the screen's size.
bool HasGraphicsDevice() {
    // A missing /dev/dri only sets ec and leaves the iterator at its end, so the loop is passed
    // over and the answer is false.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = e.path().filename().string();
        // rfind with position 0 tests a prefix: renderD128 and card0 count, an entry such as
        // by-path does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

// SDL reports the unshifted symbol, so Shift+A still arrives as SDLK_a and capital letters need no
// case. The ranges are mapped by offset, which needs letters, digits and F1 to F12 to run without
// gaps in Key: SDLK_c lies 2 past SDLK_a and so becomes Key::A + 2. A key without a mapping gives
// Key::None, which PumpEvents drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_BACKQUOTE:
            return Key::BackQuote;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_EQUALS:
            return Key::Equals;
        case SDLK_COMMA:
            return Key::Comma;
        case SDLK_PERIOD:
            return Key::Period;
        case SDLK_SLASH:
            return Key::Slash;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

// A variable that is set but empty counts as unset.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Where no display answers, SDL settles on a driver that draws into memory and shows nothing.
bool ShowsNothing(const char* driver) {
    const std::string_view d = driver ? driver : "";
    return d == "offscreen" || d == "dummy";
}

// Whatever is neither left nor right, the side buttons included, becomes 2.
int MapButton(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; }

// Time does not follow the clock here: NextDelta returns the same step on each call, so a run
// advances equally however fast the loop turns. PumpEvents never reports a close, so something
// else has to end the loop.
class HeadlessDisplay final : public Display {
  public:
    explicit HeadlessDisplay(double dt) : dt_(dt) {}
    bool PumpEvents() override { return true; }
    void Present() override {}
    bool IsHeadless() const override { return true; }
    double NextDelta() override { return dt_; }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        // The canvas is made at the first screenshot, so a run that takes none pays for no surface
        // or renderer.
        if (!canvas_) canvas_.emplace();
        return canvas_->Save(DrawList::Current(), path, error);
    }

  private:
    double dt_;
    std::optional<OffscreenCanvas> canvas_;
};

// The scene keeps the size given at creation. Resizing the window changes only how SDL scales the
// picture, not w_, h_ or Screen.
class WindowDisplay final : public Display {
  public:
    WindowDisplay(const std::string& title, int w, int h, bool paced) : w_(w), h_(h) {
        // A driver the user chose is taken as it is. Otherwise a desktop names its display:
        // without one, SDL would try every driver, some printing complaints of their own.
        const bool chosen = Named("SDL_VIDEODRIVER");
        // One of the two variables is enough to go on. NoDisplayError marks the cases where no
        // display can be had; later failures throw a plain runtime_error.
        if (!chosen && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY"))
            throw NoDisplayError("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        if (!HasGraphicsDevice()) {
            // SDL_RENDER_DRIVER in the environment still decides (hints set here yield to it).
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            // Both hints have to be set before SDL starts video and makes the renderer, since it
            // looks at them then.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw NoDisplayError(std::string("no display found (") + SDL_GetError() + ")");
        // Starting video can succeed with a driver that has no screen. That is refused unless the
        // user named the driver, so asking for "dummy" on purpose still works.
        if (!chosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
            // Undoes the init above by hand, since a constructor that throws gets no destructor
            // call.
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw NoDisplayError(
                "no display found (nothing answers at DISPLAY or WAYLAND_DISPLAY)");
        }
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        // Index -1 takes the first driver that supports the flags; the software renderer is the
        // fallback when none can be made.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
        SDL_DisplayMode mode{};
        // SDL gives a refresh rate of 0 when it does not know it; refresh_ then stays at 60.
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
            refresh_ = mode.refresh_rate;
        // SDL's software renderer takes the vertical sync flag but waits for nothing.
        SDL_RendererInfo info{};
        // A failed query counts as not waiting, so a paced loop gets the timer rather than running
        // unchecked.
        const bool waits = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                           (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                           !(info.flags & SDL_RENDERER_SOFTWARE);
        if (paced && !waits) pacer_.emplace(refresh_);
        // SDL reads this hint when a texture is created, so it must precede the drawer, which
        // makes the textures.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // Drawing and mouse events both use w by h units from here on, whatever the window's size
        // or pixel density; PumpEvents relies on this when it flips y with h_.
        SDL_RenderSetLogicalSize(renderer_, w, h);
        Screen::SetSize(w, h);
        drawer_ = std::make_unique<SdlDrawer>(renderer_);
        SDL_StartTextInput();
        // Taken last, so the first NextDelta does not include the time spent opening the window.
        last_ = SDL_GetPerformanceCounter();
    }
    ~WindowDisplay() override {
        // The drawer's textures belong to renderer_, and destroying a renderer frees its textures,
        // so the drawer must go first. The canvas, too, is released while SDL is still up.
        drawer_.reset();
        canvas_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    bool PumpEvents() override {
        SDL_Event e;
        bool open = true;
        // SDL counts y down from the top and Input is given y up from the bottom: with h_ at 720,
        // a click at y 20 becomes 700.
        auto point = [&](int x, int y) {
            return Vec2{static_cast<float>(x), static_cast<float>(h_ - y)};
        };
        // A quit does not stop the loop: the rest of the queue is still delivered, and the caller
        // learns of it from the return value.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_WINDOWEVENT:
                    // Pausing follows minimise and restore alone; a mere loss of focus changes
                    // nothing here.
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Get().SetPaused(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) Engine::Get().SetPaused(false);
                    break;
                case SDL_MOUSEMOTION:
                    Input::PointerMove(point(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    Input::PointerDown(point(e.button.x, e.button.y), MapButton(e.button.button));
                    break;
                case SDL_MOUSEBUTTONUP:
                    Input::PointerUp(point(e.button.x, e.button.y), MapButton(e.button.button));
                    break;
                case SDL_MOUSEWHEEL:
                    Input::Wheel({e.wheel.preciseX, e.wheel.preciseY});
                    break;
                case SDL_KEYDOWN:
                    // Repeats from a held key are passed on like first presses, as e.key.repeat is
                    // not looked at.
                    if (Key k = MapKey(e.key.keysym.sym); k != Key::None) Input::KeyDown(k);
                    break;
                case SDL_KEYUP:
                    if (Key k = MapKey(e.key.keysym.sym); k != Key::None) Input::KeyUp(k);
                    break;
                case SDL_TEXTINPUT:
                    // Typed characters come as UTF-8 text apart from the key events, so one press
                    // can lead to both KeyDown and Text.
                    Input::Text(e.text.text);
                    break;
                default:
                    break;
            }
        }
        return open;
    }
    void Present() override {
        // The logical size is passed, not the window's current one; SDL scales the result to fit.
        drawer_->Render(DrawList::Current(), w_, h_);
        SDL_RenderPresent(renderer_);
        HoldFrame();
    }
    bool IsHeadless() const override { return false; }
    double NextDelta() override {
        // Ticks divided by the counter's frequency give seconds: 1,600,000 ticks at 100,000,000
        // per second make 0.016. Waits in Present fall within the measured time.
        uint64_t now = SDL_GetPerformanceCounter();
        double dt =
            static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        return dt;
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        if (!canvas_) canvas_.emplace();
        // The current list is drawn afresh into the canvas rather than read back from the window,
        // so the image has the Screen's size even when the window was resized.
        return canvas_->Save(DrawList::Current(), path, error);
    }

  private:
    // Nothing else paces the loop where presenting does not wait for the screen (the software
    // renderer has no vertical sync): wait for the screen's next frame on a timer.
    void HoldFrame() {
        if (pacer_) pacer_->Wait();
    }
    int w_, h_;
    int refresh_ = 60;
    // Empty when pacing was not asked for or when presenting already waits for the screen.
    std::optional<FramePacer> pacer_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    std::optional<OffscreenCanvas> canvas_;
    uint64_t last_ = 0;
};
}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay(double fixedDelta) {
    return std::make_unique<HeadlessDisplay>(fixedDelta);
}

// Throws when no display, window or renderer can be had, so a returned pointer is never null.
std::unique_ptr<Display> MakeWindowDisplay(const std::string& title, int width, int height,
                                           bool paced) {
    return std::make_unique<WindowDisplay>(title, width, height, paced);
}

}  // namespace dusk::engine
