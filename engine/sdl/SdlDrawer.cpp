/*
 * Turns a draw list of y-up, indexed triangles into SDL drawing, and saves one as a PNG. A
 * hardware renderer gets merged runs of geometry. The software renderer gets plain fills and blits
 * wherever a pair of triangles forms an upright rectangle, triangles for the rest, and nothing for
 * what a full-screen cover hides. Both paths take textures from the same page cache, which uploads
 * a page when its version changes, and reuse the vertex and index buffers between frames. Textures
 * belong to the renderer, so a drawer has to be destroyed before it.
 */
#include "engine/sdl/SdlDrawer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

// The path is chosen once for the drawer's life. If the renderer cannot be queried, software_ is
// false and the batched path is used.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : r_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlDrawer::~SdlDrawer() {
    for (auto* pages : {&glyphPages_, &spritePages_})
        for (Page& p : *pages)
            if (p.texture) SDL_DestroyTexture(p.texture);
}

// Returns the cached texture for an atlas page, creating, resizing or refilling it as needed. Null
// means the page is empty or the texture could not be created, and callers must then leave the
// batch out. The pointer may be replaced by a later call for the same page if its size has
// changed.
SDL_Texture* SdlDrawer::PageTexture(std::vector<Page>& pages, uint32_t index, const Raster& image,
                                    uint64_t version) {
    // The resize can move the entries, so the reference is taken after it and must not be kept
    // across calls.
    if (pages.size() <= index) pages.resize(index + 1);
    Page& pg = pages[index];
    if (image.empty()) return nullptr;
    // An SDL texture cannot change size, so a page that grew gets a new one. A failed creation
    // leaves the pointer null, which brings a later call back here to try again.
    if (!pg.texture || pg.width != image.width || pg.height != image.height) {
        if (pg.texture) SDL_DestroyTexture(pg.texture);
        pg.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
        if (pg.texture) SDL_SetTextureBlendMode(pg.texture, SDL_BLENDMODE_BLEND);
        // Smooth scaling in software copies each scaled, blended blit through temporary
        // surfaces; sprites come rasterised near their drawn size, so the nearest pixel does.
        if (pg.texture && software_) SDL_SetTextureScaleMode(pg.texture, SDL_ScaleModeNearest);
        pg.width = image.width;
        pg.height = image.height;
        // Version 0 means nothing uploaded yet, so the new texture is filled below as long as the
        // page's own version is not 0.
        pg.version = 0;
    }
    // Pages grow as new glyphs and sprites arrive: upload again when one changed.
    if (pg.texture && pg.version != version) {
        // The pitch is in bytes: rows are packed at 4 bytes a pixel, so a page 1024 wide has a
        // pitch of 4096.
        SDL_UpdateTexture(pg.texture, nullptr, image.pixels.data(), image.width * 4);
        pg.version = version;
    }
    return pg.texture;
}

// Vertices are converted once for the whole list, then the batches only gather indices into them.
// Order is kept: batches merge only with direct neighbours, so later ones still land on top.
void SdlDrawer::RenderBatched(const DrawList& list, int height) {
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
        // List positions have y up and SDL has y down: at a height of 720, y 700 becomes 20.
        o.position = {v.pos.x, fh - v.pos.y};
        o.tex_coord = {v.uv.x, v.uv.y};
        // Red sits in the top byte and alpha in the lowest, and the casts keep the low 8 bits:
        // 0xFF8000C0 gives 255, 128, 0, 192.
        o.color = {static_cast<Uint8>(v.rgba >> 24), static_cast<Uint8>(v.rgba >> 16),
                   static_cast<Uint8>(v.rgba >> 8), static_cast<Uint8>(v.rgba)};
    }
    // One flag per vertex, set once its texture coordinates have been moved onto the atlas page.
    // The triangles of a quad share vertices, and a second move would put them in the wrong place.
    mapped_.assign(vs.size(), 0);
    const auto& is = list.indices();
    // Batches go out together while they share a texture and a clip rectangle.
    SDL_Texture* pending = nullptr;
    indices_.clear();
    // Submits what has been gathered, with the pending texture and the clip in force now. It must
    // therefore run before either of them changes.
    auto flush = [&] {
        if (!indices_.empty())
            SDL_RenderGeometry(r_, pending, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        indices_.clear();
    };
    // Negative clips mean no clip; starting at -2 rather than -1 makes an unclipped first batch
    // count as a change too.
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
                // The top edge comes from the clip's upper side: at a height of 720, a clip with y
                // 100 and height 50 has yMax 150 and starts at 570.
                SDL_Rect rc{
                    static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(fh - c.yMax())),
                    static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
                clipEmpty = rc.w <= 0 || rc.h <= 0;
                // For an empty clip the renderer keeps its former rectangle; this does no harm, as
                // the batches under it are passed over until the clip changes.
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
                // Scale and offset are fractions of the page. With a slot at x 256, 64 wide, on a
                // page of 1024, sx is 0.0625 and ox 0.25, so u 0.5 becomes 0.28125.
                float sx = static_cast<float>(slot.width) / static_cast<float>(page.width);
                float sy = static_cast<float>(slot.height) / static_cast<float>(page.height);
                float ox = static_cast<float>(slot.x) / static_cast<float>(page.width);
                float oy = static_cast<float>(slot.y) / static_cast<float>(page.height);
                for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
                    uint32_t v = is[i];
                    // The flag does not record which sprite moved the vertex, so a vertex must not
                    // be shared between two different sprites.
                    if (mapped_[v]) continue;
                    mapped_[v] = 1;
                    SDL_FPoint& t = vertices_[v].tex_coord;
                    t = {ox + t.x * sx, oy + t.y * sy};
                }
            }
        }
        // A textured batch without its texture is left out; drawn anyway, it would show as a solid
        // shape in the vertex colours.
        if (key.kind != TextureKey::Kind::None && !tex) continue;
        if (tex != pending) {
            flush();
            pending = tex;
        }
        // Indices go in unchanged, as they already count from the start of the shared vertex
        // array.
        indices_.insert(indices_.end(), is.begin() + b.firstIndex,
                        is.begin() + b.firstIndex + b.indexCount);
    }
    flush();
    SDL_RenderSetClipRect(r_, nullptr);
}

// The counts are cleared here for each call, and only the software path fills them in. The width
// matters only there as well, for its screen box.
void SdlDrawer::Render(const DrawList& list, int width, int height) {
    counts_ = {};
    if (software_)
        RenderSoftware(list, width, height);
    else
        RenderBatched(list, height);
}

namespace {

// A rectangle of whole pixels, y down, right and bottom edges excluded.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Also true for a box turned inside out, which is how Intersect reports boxes that do not
    // meet.
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool covers(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

// For boxes spanning 0..10 and 20..30 in x this gives x0 20 and x1 10, which empty() recognises,
// so no separate test for overlap is needed.
Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The clip rectangle in pixels (y down); the whole screen for none.
Box ClipBox(const DrawList& list, int clip, const Box& screen, float fh) {
    if (clip < 0) return screen;
    const Rect& c = list.clips()[static_cast<size_t>(clip)];
    const int x = static_cast<int>(std::floor(c.x)),
              y = static_cast<int>(std::floor(fh - c.yMax()));
    // Cutting to the screen means the result never reaches outside it, and a clip wholly off the
    // screen comes out empty.
    return Intersect(screen, {x, y, x + static_cast<int>(std::ceil(c.width)),
                              y + static_cast<int>(std::ceil(c.height))});
}

// Two triangles as DrawList::AddQuad writes them: (a, b, c) and (a, c, d).
bool QuadAt(const std::vector<uint32_t>& is, size_t i, size_t end) {
    // Indices 4 5 6 4 6 7 pass: the fourth repeats the first and the fifth the third. The four
    // corners are then at i, i + 1, i + 2 and i + 5. The length test comes first so that nothing
    // past the batch is read.
    return i + 6 <= end && is[i + 3] == is[i] && is[i + 4] == is[i + 2];
}

// Serves both positions in pixels and texture coordinates, so a thousandth is the tolerance for
// either.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// An upright, unmirrored rectangle of one colour, its corners lower-left, upper-left,
// upper-right, lower-right; its pixels and its texture coordinates' corners.
struct Upright {
    Box box;
    float u0, v0, u1, v1;
    SDL_Color color;
};
// Fills out and returns true only if the four corners can be drawn as one fill or blit; on false
// the caller falls back to triangles and must not use out. Positions are tested with y up, texture
// coordinates with y down.
bool AsUpright(const DrawVertex* const (&v)[4], float fh, Upright& out) {
    const Vec2 &ll = v[0]->pos, &ul = v[1]->pos, &ur = v[2]->pos, &lr = v[3]->pos;
    if (!Near(ll.x, ul.x) || !Near(ur.x, lr.x) || !Near(ul.y, ur.y) || !Near(ll.y, lr.y))
        return false;
    if (!(ul.x < ur.x) || !(ll.y < ul.y)) return false;  // mirrored: left to the triangles
    const Vec2 &tl = v[0]->uv, &tu = v[1]->uv, &tr = v[2]->uv, &td = v[3]->uv;
    if (!Near(tl.x, tu.x) || !Near(tr.x, td.x) || !Near(tu.y, tr.y) || !Near(tl.y, td.y))
        return false;
    // A flipped texture is refused, as a plain copy cannot mirror. The test holds for untextured
    // rectangles too: one whose texture coordinates coincide goes to the triangles.
    if (!(tu.x < tr.x) || !(tu.y < tl.y)) return false;
    const uint32_t c = v[0]->rgba;
    // A fill or blit takes a single colour, so a gradient between corners has to stay as
    // triangles.
    if (v[1]->rgba != c || v[2]->rgba != c || v[3]->rgba != c) return false;
    // Edges are rounded rather than position and size, so two rectangles sharing an edge at 10.4
    // both put it at 10 and leave neither gap nor overlap. A rectangle thinner than a pixel can
    // round to an empty box.
    out.box = {static_cast<int>(std::lround(ul.x)), static_cast<int>(std::lround(fh - ul.y)),
               static_cast<int>(std::lround(ur.x)), static_cast<int>(std::lround(fh - ll.y))};
    out.u0 = tu.x, out.v0 = tu.y, out.u1 = tr.x, out.v1 = tl.y;
    out.color = {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16),
                 static_cast<Uint8>(c >> 8), static_cast<Uint8>(c)};
    return true;
}

// Where drawing starts: just at the last opaque plain rectangle over the whole screen (what
// lies under it never shows), or at the start (batch 0) when none covers it.
struct Start {
    size_t batch = 0;
    uint32_t index = 0;
    bool covered = false;
};
// Goes through the list from front to back, and a later match replaces an earlier one, so the last
// cover is the one returned. The index in the result counts from the start of the whole index
// list, not from the batch.
Start FindCover(const DrawList& list, const Box& screen, float fh) {
    Start start;
    const auto& vs = list.vertices();
    const auto& is = list.indices();
    const auto& batches = list.batches();
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        const DrawBatch& b = batches[bi];
        // Textured batches are ruled out because their pixels may be transparent, and a batch
        // whose clip is smaller than the screen cannot cover it.
        if (b.texture.kind != TextureKey::Kind::None ||
            !ClipBox(list, b.clip, screen, fh).covers(screen))
            continue;
        const size_t end = b.firstIndex + b.indexCount;
        for (size_t i = b.firstIndex; i < end;) {
            if (!QuadAt(is, i, end)) {
                // Not a quad here, so one triangle is stepped over and the search resumes at the
                // next.
                i += 3;
                continue;
            }
            const DrawVertex* const q[4] = {&vs[is[i]], &vs[is[i + 1]], &vs[is[i + 2]],
                                            &vs[is[i + 5]]};
            Upright u;
            // Alpha must be exactly 255; at 254 what lies beneath would still show through.
            if (AsUpright(q, fh, u) && u.color.a == 255 && u.box.covers(screen))
                start = {bi, static_cast<uint32_t>(i), true};
            i += 6;
        }
    }
    return start;
}

}  // namespace

// Finds the cover, converts the vertices, then walks the batches from there on. Quads are
// recognised from the list's own vertices, while other triangles use the converted copies in
// vertices_, so moving a copy's texture coordinates does not disturb the quad test.
void SdlDrawer::RenderSoftware(const DrawList& list, int width, int height) {
    const float fh = static_cast<float>(height);
    const Box screen{0, 0, width, height};
    const Start start = FindCover(list, screen, fh);
    SDL_RenderSetClipRect(r_, nullptr);
    // With a cover the clear is left out, since its pixels would all be painted over.
    if (!start.covered) {
        Color bg = list.background;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                               static_cast<Uint8>(bg.b * 255), 255);
        SDL_RenderClear(r_);
        counts_.cleared = true;
    }
    const auto& vs = list.vertices();
    const auto& is = list.indices();
    // Vertices below the cover are converted too, because the indices refer to positions in the
    // full array.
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
    indices_.clear();
    SDL_Texture* pending = nullptr;
    auto flush = [&] {
        if (indices_.empty()) return;
        if (pending) {
            // Blits leave their tint on the page texture, which the triangles share. It is set
            // back to white and opaque so that the vertex colours alone decide.
            SDL_SetTextureColorMod(pending, 255, 255, 255);
            SDL_SetTextureAlphaMod(pending, 255);
        }
        SDL_RenderGeometry(r_, pending, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        counts_.triangles += indices_.size() / 3;
        indices_.clear();
    };
    int clip = -2;
    Box box = screen;
    const auto& batches = list.batches();
    // Batches under the cover are only counted, in triangles, at three indices each.
    for (size_t bi = 0; bi < start.batch; ++bi) counts_.skipped += batches[bi].indexCount / 3;
    for (size_t bi = start.batch; bi < batches.size(); ++bi) {
        const DrawBatch& b = batches[bi];
        if (b.indexCount == 0) continue;
        if (b.clip != clip) {
            flush();
            clip = b.clip;
            // The box serves twice: fills and blits are cut to it by arithmetic, and the triangles
            // get it as SDL's clip rectangle.
            box = ClipBox(list, clip, screen, fh);
            if (clip < 0 || box.empty()) {
                SDL_RenderSetClipRect(r_, nullptr);
            } else {
                const SDL_Rect rc{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
                SDL_RenderSetClipRect(r_, &rc);
            }
        }
        if (box.empty()) {
            counts_.skipped += b.indexCount / 3;
            continue;
        }
        // The texture, and how its coordinates 0..1 map onto the page, in pixels.
        SDL_Texture* tex = nullptr;
        // These defaults serve untextured batches, where the page size is never 0 and nothing is
        // looked up.
        float ox = 0, oy = 0, sx = 1, sy = 1;
        int pageW = 1, pageH = 1;
        const TextureKey& key = b.texture;
        if (key.kind == TextureKey::Kind::Glyph) {
            const Raster& page = Fonts::AtlasPage(key.a);
            tex = PageTexture(glyphPages_, key.a, page, Fonts::AtlasVersion(key.a));
            pageW = page.width, pageH = page.height;
            // Glyph coordinates already span the whole page, so the offset stays 0 and the scale
            // is the page's size; a sprite's span only its slot.
            sx = static_cast<float>(page.width), sy = static_cast<float>(page.height);
        } else if (key.kind == TextureKey::Kind::Sprite) {
            const Sprites::AtlasSlot& slot = Sprites::Slot(key.a, key.b);
            const Raster& page = Sprites::AtlasPage(slot.page);
            tex = PageTexture(spritePages_, slot.page, page, Sprites::AtlasVersion(slot.page));
            pageW = page.width, pageH = page.height;
            ox = static_cast<float>(slot.x), oy = static_cast<float>(slot.y);
            sx = static_cast<float>(slot.width), sy = static_cast<float>(slot.height);
        }
        if (key.kind != TextureKey::Kind::None && !tex) continue;
        if (tex != pending) {
            flush();
            pending = tex;
        }
        const size_t end = b.firstIndex + b.indexCount;
        size_t from = b.firstIndex;
        // The batch with the cover is entered part way: with firstIndex 12 and the cover at 24,
        // four triangles are skipped and drawing starts with the cover itself.
        if (bi == start.batch && start.covered) {
            counts_.skipped += (start.index - b.firstIndex) / 3;
            from = start.index;
        }
        for (size_t i = from; i < end;) {
            if (QuadAt(is, i, end)) {
                const DrawVertex* const q[4] = {&vs[is[i]], &vs[is[i + 1]], &vs[is[i + 2]],
                                                &vs[is[i + 5]]};
                Upright u;
                // A quad that fails this test falls through to the triangle code below, which
                // takes its two halves in separate passes.
                if (AsUpright(q, fh, u)) {
                    i += 6;
                    const Box cut = Intersect(u.box, box);
                    // This also guards the divisions below: a cut that is not empty means the
                    // quad's own box has a width and a height above 0.
                    if (cut.empty() || u.color.a == 0) {
                        counts_.skipped += 2;
                        continue;
                    }
                    // Gathered triangles come earlier in the list, so they must be drawn before
                    // this rectangle to stay beneath it.
                    flush();
                    const SDL_Rect dst{cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
                    if (!tex) {
                        // An opaque fill needs no blending.
                        SDL_SetRenderDrawBlendMode(
                            r_, u.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        SDL_SetRenderDrawColor(r_, u.color.r, u.color.g, u.color.b, u.color.a);
                        SDL_RenderFillRect(r_, &dst);
                        ++counts_.fills;
                        continue;
                    }
                    // The part of the source under the cut, in page pixels.
                    const float s0x = ox + u.u0 * sx, s1x = ox + u.u1 * sx;
                    const float s0y = oy + u.v0 * sy, s1y = oy + u.v1 * sy;
                    // Page pixels per screen pixel, measured over the uncut quad. For a slot at x
                    // 256, 128 wide, drawn over 100..164, kx is 2; if the clip cuts the left edge
                    // to 110, the source starts at 256 + 10 * 2 = 276 and still ends at 384.
                    const float kx = (s1x - s0x) / static_cast<float>(u.box.x1 - u.box.x0);
                    const float ky = (s1y - s0y) / static_cast<float>(u.box.y1 - u.box.y0);
                    const int a = static_cast<int>(
                        std::lround(s0x + static_cast<float>(cut.x0 - u.box.x0) * kx));
                    const int c = static_cast<int>(
                        std::lround(s0x + static_cast<float>(cut.x1 - u.box.x0) * kx));
                    const int t = static_cast<int>(
                        std::lround(s0y + static_cast<float>(cut.y0 - u.box.y0) * ky));
                    const int d = static_cast<int>(
                        std::lround(s0y + static_cast<float>(cut.y1 - u.box.y0) * ky));
                    // Both edges are clamped before the width is taken, so the source rectangle
                    // stays within the page even if rounding pushed an edge over.
                    const SDL_Rect src{std::clamp(a, 0, pageW), std::clamp(t, 0, pageH),
                                       std::clamp(c, 0, pageW) - std::clamp(a, 0, pageW),
                                       std::clamp(d, 0, pageH) - std::clamp(t, 0, pageH)};
                    // When both edges round to the same page pixel there is no source to copy, so
                    // the quad is counted as skipped.
                    if (src.w <= 0 || src.h <= 0) {
                        counts_.skipped += 2;
                        continue;
                    }
                    // The tint is state of the texture and not of the copy, so it is set anew for
                    // each blit; flush puts it back before drawing triangles.
                    SDL_SetTextureColorMod(tex, u.color.r, u.color.g, u.color.b);
                    SDL_SetTextureAlphaMod(tex, u.color.a);
                    SDL_RenderCopy(r_, tex, &src, &dst);
                    ++counts_.blits;
                    continue;
                }
            }
            // One or two indices left over at a batch's end do not make a triangle and are
            // ignored.
            if (i + 3 > end) break;
            // Any other triangle: drawn unless it lies outside the clip or is transparent.
            const SDL_Vertex &p = vertices_[is[i]], &q = vertices_[is[i + 1]],
                             &r = vertices_[is[i + 2]];
            const float minX = std::min({p.position.x, q.position.x, r.position.x});
            const float maxX = std::max({p.position.x, q.position.x, r.position.x});
            const float minY = std::min({p.position.y, q.position.y, r.position.y});
            const float maxY = std::max({p.position.y, q.position.y, r.position.y});
            // Compares the triangle's bounding box, so a slanted one may pass without touching the
            // clip; SDL's clip rectangle then cuts it. Merely touching an edge counts as outside.
            // Transparency needs all three corners at alpha 0, since one visible corner already
            // gives visible pixels.
            if (maxX <= static_cast<float>(box.x0) || minX >= static_cast<float>(box.x1) ||
                maxY <= static_cast<float>(box.y0) || minY >= static_cast<float>(box.y1) ||
                (p.color.a == 0 && q.color.a == 0 && r.color.a == 0)) {
                ++counts_.skipped;
                i += 3;
                continue;
            }
            for (size_t k = i; k < i + 3; ++k) {
                const uint32_t v = is[k];
                // Only sprites need this. A glyph's coordinates are fractions of the page from the
                // start, and scaling them to pixels and back would change nothing.
                if (key.kind == TextureKey::Kind::Sprite && !mapped_[v]) {
                    mapped_[v] = 1;
                    SDL_FPoint& tc = vertices_[v].tex_coord;
                    // Into page pixels and back to a fraction of the page, which is what SDL's
                    // geometry takes: slot x 256, width 64 and u 0.5 give 288, or 0.28125 of 1024.
                    tc = {(ox + tc.x * sx) / static_cast<float>(pageW),
                          (oy + tc.y * sy) / static_cast<float>(pageH)};
                }
                indices_.push_back(static_cast<int>(v));
            }
            i += 3;
        }
    }
    // Triangles gathered at the end of the list have no later change to send them out.
    flush();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

OffscreenCanvas::OffscreenCanvas() = default;

OffscreenCanvas::~OffscreenCanvas() {
    // The order matters: textures go before their renderer, and the renderer before the surface it
    // draws into.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Draws the list at the Screen's size into memory and writes it as a PNG. On failure it returns
// false with the reason in error; on success error is left as it was.
bool OffscreenCanvas::Save(const DrawList& list, const std::string& path, std::string& error) {
    int w = Screen::width(), h = Screen::height();
    // The surface and its renderer are kept between screenshots and rebuilt when the size changes.
    // The drawer goes with them, because its textures belong to the old renderer, so the pages are
    // uploaded again.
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
    // SDL may queue drawing commands; presenting carries them out, so the pixels are complete
    // before cairo reads them.
    SDL_RenderPresent(renderer_);
    // The surface is opaque, so its ARGB words are also cairo's premultiplied ARGB.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_ARGB32, w, h, surface_->pitch);
    // If the image surface could not be created, cairo hands back one in an error state and this
    // call returns its status, so a single check covers both steps.
    cairo_status_t st = cairo_surface_write_to_png(img, path.c_str());
    // This frees only cairo's wrapper; the pixels remain with surface_, which must outlive it.
    cairo_surface_destroy(img);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace dusk::engine
