#pragma once
// Turns a draw list into pixels on an SDL renderer, with one texture per page of the glyph
// atlas and of the sprite atlas; neighbouring batches on one texture go in one call.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace dusk::engine {

class DrawList;
struct Raster;

class SdlDrawer {
  public:
    explicit SdlDrawer(SDL_Renderer* renderer) : r_(renderer) {}
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's background and draws it; `height` flips y (screen points are y-up).
    void Render(const DrawList& list, int width, int height);

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
    };
    // The page's texture, made or uploaded again when its version moved on.
    SDL_Texture* PageTexture(std::vector<Page>& pages, uint32_t index, const Raster& image,
                             uint64_t version);
    SDL_Renderer* r_;
    std::vector<Page> glyphPages_, spritePages_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<uint8_t> mapped_;  // vertices whose sprite coordinates point into the atlas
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
