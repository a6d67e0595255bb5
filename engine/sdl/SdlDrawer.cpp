#include "engine/sdl/SdlDrawer.h"

#include <cairo.h>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

namespace {
uint64_t Hash(const TextureKey& k) {
    return static_cast<uint64_t>(k.kind) << 60 ^ static_cast<uint64_t>(k.a) << 28 ^ k.b;
}

SDL_Texture* FromRaster(SDL_Renderer* r, const Raster& img) {
    if (img.empty()) return nullptr;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.width,
                                           img.height, 32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

SdlDrawer::~SdlDrawer() {
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

SDL_Texture* SdlDrawer::TextureFor(const TextureKey& key) {
    if (key.kind == TextureKey::Kind::Glyph) {
        // Atlas pages grow as text needs new glyphs: upload again when one changed.
        if (pages_.size() <= key.a) pages_.resize(key.a + 1);
        Page& pg = pages_[key.a];
        uint64_t v = Fonts::AtlasVersion(key.a);
        const Raster& img = Fonts::AtlasPage(key.a);
        if (!pg.texture && !img.empty()) {
            pg.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           img.width, img.height);
            if (pg.texture) SDL_SetTextureBlendMode(pg.texture, SDL_BLENDMODE_BLEND);
            pg.version = 0;
        }
        if (pg.texture && pg.version != v) {
            SDL_UpdateTexture(pg.texture, nullptr, img.pixels.data(), img.width * 4);
            pg.version = v;
        }
        return pg.texture;
    }
    uint64_t h = Hash(key);
    auto it = textures_.find(h);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (key.kind == TextureKey::Kind::Sprite) t = FromRaster(r_, Sprites::RasterFor(key.a, key.b));
    textures_.emplace(h, t);
    return t;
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
    const auto& is = list.indices();
    int clip = -2;
    for (const DrawBatch& b : list.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clip != clip) {
            clip = b.clip;
            if (clip < 0) {
                SDL_RenderSetClipRect(r_, nullptr);
            } else {
                const Rect& c = list.clips()[static_cast<size_t>(clip)];
                SDL_Rect rc{
                    static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(fh - c.yMax())),
                    static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
                if (rc.w <= 0 || rc.h <= 0) continue;
                SDL_RenderSetClipRect(r_, &rc);
            }
        }
        SDL_Texture* tex = nullptr;
        if (b.texture.kind != TextureKey::Kind::None) {
            tex = TextureFor(b.texture);
            if (!tex) continue;
        }
        indices_.assign(is.begin() + b.firstIndex, is.begin() + b.firstIndex + b.indexCount);
        SDL_RenderGeometry(r_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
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
