// The window back end over SDL2.
#include <SDL.h>

#include <stdexcept>

#include "engine/Display.h"
#include "engine/Engine.h"

namespace dusk::engine {

namespace {
class HeadlessDisplay final : public Display {
  public:
    explicit HeadlessDisplay(double dt) : dt_(dt) {}
    bool PumpEvents() override { return true; }
    void Present() override {}
    bool IsHeadless() const override { return true; }
    double NextDelta() override { return dt_; }

  private:
    double dt_;
};

class WindowDisplay final : public Display {
  public:
    WindowDisplay(const std::string& title, int w, int h) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
        SDL_RenderSetLogicalSize(renderer_, w, h);
        last_ = SDL_GetPerformanceCounter();
    }
    ~WindowDisplay() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    bool PumpEvents() override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) open = false;
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Get().SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) Engine::Get().SetPaused(false);
            }
        }
        return open;
    }
    void Present() override {
        // Until the UI renderer draws the scene: the game's backdrop and a title plate.
        SDL_SetRenderDrawColor(renderer_, 24, 16, 36, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect plate{120, 400, 300, 120};
        SDL_SetRenderDrawColor(renderer_, 92, 60, 140, 255);
        SDL_RenderFillRect(renderer_, &plate);
        SDL_RenderPresent(renderer_);
    }
    bool IsHeadless() const override { return false; }
    double NextDelta() override {
        uint64_t now = SDL_GetPerformanceCounter();
        double dt =
            static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        return dt;
    }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t last_ = 0;
};
}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay(double fixedDelta) {
    return std::make_unique<HeadlessDisplay>(fixedDelta);
}

std::unique_ptr<Display> MakeWindowDisplay(const std::string& title, int width, int height) {
    return std::make_unique<WindowDisplay>(title, width, height);
}

}  // namespace dusk::engine
