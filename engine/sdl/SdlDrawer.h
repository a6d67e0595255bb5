#pragma once
// Turns a draw list into pixels on an SDL renderer, caching one texture per sprite size,
// glyph and placeholder.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dusk::engine {

class DrawList;
struct TextureKey;

class SdlDrawer {
  public:
    explicit SdlDrawer(SDL_Renderer* renderer) : r_(renderer) {}
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's background and draws it; `height` flips y (screen points are y-up).
    void Render(const DrawList& list, int width, int height);

  private:
    SDL_Texture* TextureFor(const TextureKey& key);
    SDL_Renderer* r_;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    struct Page {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    std::vector<Page> pages_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// An off-screen software canvas of the screen's size that draws a list and saves a PNG.
class OffscreenCanvas {
  public:
    OffscreenCanvas();
    ~OffscreenCanvas();
    bool Save(const DrawList& list, const std::string& path, std::string& error);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    int w_ = 0, h_ = 0;
};

}  // namespace dusk::engine
