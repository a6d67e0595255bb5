#include "engine/sdl/SdlDrawer.h"

#include <cairo.h>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

SdlDrawer::~SdlDrawer() {
    for (auto* pages : {&glyphPages_, &spritePages_})
        for (Page& p : *pages)
            if (p.texture) SDL_DestroyTexture(p.texture);
}

SDL_Texture* SdlDrawer::PageTexture(std::vector<Page>& pages, uint32_t index, const Raster& image,
                                    uint64_t version) {
    if (pages.size() <= index) pages.resize(index + 1);
    Page& pg = pages[index];
    if (image.empty()) return nullptr;
    if (!pg.texture || pg.width != image.width || pg.height != image.height) {
        if (pg.texture) SDL_DestroyTexture(pg.texture);
        pg.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
        if (pg.texture) SDL_SetTextureBlendMode(pg.texture, SDL_BLENDMODE_BLEND);
        pg.width = image.width;
        pg.height = image.height;
        pg.version = 0;
    }
    // Pages grow as new glyphs and sprites arrive: upload again when one changed.
    if (pg.texture && pg.version != version) {
        SDL_UpdateTexture(pg.texture, nullptr, image.pixels.data(), image.width * 4);
        pg.version = version;
    }
    return pg.texture;
}

void SdlDrawer::Render(const DrawList& list, int width, int height) {
    Color bg = list.background;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                           static_cast<Uint8>(bg.b * 255), 255);
    SDL_RenderClear(r_);
    const auto& vs = list.vertices();
    const float fh = static_cast<float>(height);
    vertices_.resize(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        const DrawVertex& v = vs[i];
        SDL_Vertex& o = vertices_[i];
        o.position = {v.pos.x, fh - v.pos.y};
        o.tex_coord = {v.uv.x, v.uv.y};
        o.color = {static_cast<Uint8>(v.rgba >> 24), static_cast<Uint8>(v.rgba >> 16),
                   static_cast<Uint8>(v.rgba >> 8), static_cast<Uint8>(v.rgba)};
    }
    mapped_.assign(vs.size(), 0);
    const auto& is = list.indices();
    // Batches go out together while they share a texture and a clip rectangle.
    SDL_Texture* pending = nullptr;
    indices_.clear();
    auto flush = [&] {
        if (!indices_.empty())
            SDL_RenderGeometry(r_, pending, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        indices_.clear();
    };
    int clip = -2;
    bool clipEmpty = false;
    for (const DrawBatch& b : list.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clip != clip) {
            flush();
            clip = b.clip;
            clipEmpty = false;
            if (clip < 0) {
                SDL_RenderSetClipRect(r_, nullptr);
            } else {
                const Rect& c = list.clips()[static_cast<size_t>(clip)];
                SDL_Rect rc{
                    static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(fh - c.yMax())),
                    static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
                clipEmpty = rc.w <= 0 || rc.h <= 0;
                if (!clipEmpty) SDL_RenderSetClipRect(r_, &rc);
            }
        }
        if (clipEmpty) continue;
        SDL_Texture* tex = nullptr;
        const TextureKey& key = b.texture;
        if (key.kind == TextureKey::Kind::Glyph) {
            tex = PageTexture(glyphPages_, key.a, Fonts::AtlasPage(key.a),
                              Fonts::AtlasVersion(key.a));
        } else if (key.kind == TextureKey::Kind::Sprite) {
            // The sprite's coordinates (0..1) move onto its rectangle in the atlas page.
            const Sprites::AtlasSlot& slot = Sprites::Slot(key.a, key.b);
            tex = PageTexture(spritePages_, slot.page, Sprites::AtlasPage(slot.page),
                              Sprites::AtlasVersion(slot.page));
            if (tex) {
                const Raster& page = Sprites::AtlasPage(slot.page);
                float sx = static_cast<float>(slot.width) / static_cast<float>(page.width);
                float sy = static_cast<float>(slot.height) / static_cast<float>(page.height);
                float ox = static_cast<float>(slot.x) / static_cast<float>(page.width);
                float oy = static_cast<float>(slot.y) / static_cast<float>(page.height);
                for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
                    uint32_t v = is[i];
                    if (mapped_[v]) continue;
                    mapped_[v] = 1;
                    SDL_FPoint& t = vertices_[v].tex_coord;
                    t = {ox + t.x * sx, oy + t.y * sy};
                }
            }
        }
        if (key.kind != TextureKey::Kind::None && !tex) continue;
        if (tex != pending) {
            flush();
            pending = tex;
        }
        indices_.insert(indices_.end(), is.begin() + b.firstIndex,
                        is.begin() + b.firstIndex + b.indexCount);
    }
    flush();
    SDL_RenderSetClipRect(r_, nullptr);
    (void)width;
}

OffscreenCanvas::OffscreenCanvas() = default;

OffscreenCanvas::~OffscreenCanvas() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::Save(const DrawList& list, const std::string& path, std::string& error) {
    int w = Screen::width(), h = Screen::height();
    if (!surface_ || w != w_ || h != h_) {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!surface_ || !renderer_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return false;
        }
        drawer_ = std::make_unique<SdlDrawer>(renderer_);
        w_ = w;
        h_ = h;
    }
    drawer_->Render(list, w, h);
    SDL_RenderPresent(renderer_);
    // The surface is opaque, so its ARGB words are also cairo's premultiplied ARGB.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_ARGB32, w, h, surface_->pitch);
    cairo_status_t st = cairo_surface_write_to_png(img, path.c_str());
    cairo_surface_destroy(img);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace dusk::engine
