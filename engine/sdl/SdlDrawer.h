#pragma once
// Turns a draw list into pixels on an SDL renderer, with one texture per page of the glyph
// atlas and of the sprite atlas. On a GPU, neighbouring batches on one texture go in one call.
// On SDL's software renderer, which blits a rectangle far faster than it fills a triangle, every
// upright rectangle of one colour goes as a blit or a fill, cut to the screen and its clip
// rectangle first; what lies off screen, is fully transparent or sits under a later opaque
// rectangle over the whole screen is not drawn at all.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace dusk::engine {

class DrawList;
struct Raster;

class SdlDrawer {
  public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's background and draws it; `height` flips y (screen points are y-up).
    void Render(const DrawList& list, int width, int height);

    // What the last Render sent to the software renderer (for tests and benchmarks).
    struct Counts {
        size_t blits = 0, fills = 0, triangles = 0;
        size_t skipped = 0;  // triangles off screen, transparent or covered
        bool cleared = false;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
    };
    // The page's texture, made or uploaded again when its version moved on.
    SDL_Texture* PageTexture(std::vector<Page>& pages, uint32_t index, const Raster& image,
                             uint64_t version);
    void RenderBatched(const DrawList& list, int height);
    void RenderSoftware(const DrawList& list, int width, int height);
    SDL_Renderer* r_;
    bool software_ = false;
    std::vector<Page> glyphPages_, spritePages_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<uint8_t> mapped_;  // vertices whose sprite coordinates point into the atlas
    std::vector<int> indices_;
    Counts counts_;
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
