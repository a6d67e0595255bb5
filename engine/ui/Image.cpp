/*
 * Draws a sprite or a flat colour over a rectangle, whole or partly filled, through an optional UI
 * shader. Draw asks Shade which image to show, then hands a full quad to Sprites::Draw or builds
 * the filled polygon itself. Shade keeps its output in shaded_ with the inputs it was made from,
 * so an unchanged image is reused, and the destructor releases it. PollChanges works apart from
 * drawing: it compares the settings with those of its last call and answers with RectTransform
 * change bits.
 */
#include "engine/ui/Image.h"

#include <bit>
#include <cstdint>
#include <vector>

#include <set>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/fx/UiShaders.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace dusk::engine::ui {

void Image::SetNativeSize() {
    if (spriteId_) rectTransform().sizeDelta = {kNativeSize, kNativeSize};
}

float Image::PreferredSize(int /*axis*/) { return spriteId_ ? kNativeSize : 0; }

Image::~Image() {
    if (shaded_.image) Sprites::ReleaseImage(shaded_.image);
}

uint8_t Image::PollChanges() {
    uint8_t changes = PollBase();
    // A shader draws from the material's values: new values are a new drawing.
    if (const Material* m = material.get(); m && m->revision() != seenMaterialRevision_) {
        seenMaterialRevision_ = m->revision();
        changes |= RectTransform::kDrawChange;
    }
    // Compared where they live (fill amount bit for bit).
    if (spriteId_ != seen_.sprite ||
        std::bit_cast<uint32_t>(fillAmount_) != std::bit_cast<uint32_t>(seen_.fillAmount) ||
        fillOrigin != seen_.fillOrigin || type != seen_.type || fillMethod != seen_.fillMethod ||
        fillClockwise != seen_.fillClockwise || preserveAspect != seen_.preserveAspect ||
        !seenKnown_) {
        changes |= RectTransform::kDrawChange;
        // Only the sprite reaches layout, because PreferredSize depends on whether there is one;
        // fill and shape settings just redraw. The first call finds seenKnown_ false and reports
        // both changes.
        if (spriteId_ != seen_.sprite || !seenKnown_) changes |= RectTransform::kLayoutChange;
        seen_ = {spriteId_,  fillAmount_,   fillOrigin,    type,
                 fillMethod, fillClockwise, preserveAspect};
        seenKnown_ = true;
    }
    return changes;
}

namespace {
// The largest centred square: a 200 by 100 rectangle at the origin gives s = 100, x = 50 and y =
// 0.
Rect Fitted(const Rect& r) {
    float s = std::min(r.width, r.height);
    return {r.x + (r.width - s) * 0.5f, r.y + (r.height - s) * 0.5f, s, s};
}

// Shader names already reported as unknown: one log line each.
std::set<std::string, std::less<>>& Reported() {
    static ProcessValue<std::set<std::string, std::less<>>> names;
    return *names;
}
}  // namespace

// Works through cheap refusals, then the cache check, and only then runs the shader. Each failure
// returns 0, which makes Draw keep the plain sprite or colour.
SpriteId Image::Shade(const DrawContext& ctx) {
    // Cleared before any return, so shadedImage() answers 0 when this call falls back to plain
    // drawing.
    shaded_.used = false;
    const Material* mat = material.get();
    if (!mat || mat->shader.empty()) return 0;
    const UiShader* shader = UiShaders::Find(mat->shader);
    if (!shader) {
        if (Reported().insert(mat->shader).second)
            Log::Warning("ui: no UI shader '{}' (material of image '{}'); drawing it plain",
                         mat->shader, object().name);
        return 0;
    }
    const Rect& r = ctx.rect;
    const Affine2& m = ctx.toScreen;
    // Edge lengths are measured after the transform, so a rotated image gets the same pixel size
    // as an upright one.
    const float wpx = (m.Apply({r.xMax(), r.yMin()}) - m.Apply({r.xMin(), r.yMin()})).Length();
    const float hpx = (m.Apply({r.xMin(), r.yMax()}) - m.Apply({r.xMin(), r.yMin()})).Length();
    // A sprite is shaded at the size bucket it is drawn from; a plain image at its drawn
    // size, reduced to the shaded side limit.
    int w, h;
    if (spriteId_) {
        w = h = static_cast<int>(Sprites::Bucket(std::max(wpx, hpx)));
    } else {
        // An edge pair of 320 by 80 pixels gives k = 2 and a 160 by 40 raster; smaller images keep
        // k = 1.
        const float k = std::max(1.0f, std::max(wpx, hpx) / static_cast<float>(kMaxShadedSide));
        w = std::max(1, static_cast<int>(std::lround(wpx / k)));
        h = std::max(1, static_cast<int>(std::lround(hpx / k)));
    }
    const Vec2 size{r.width, r.height};
    Shaded& sh = shaded_;
    // The local size is part of the key because the shader receives it beside the pixels.
    if (sh.image && sh.material == mat && sh.revision == mat->revision() &&
        sh.shader == mat->shader && sh.source == spriteId_ && sh.width == w && sh.height == h &&
        sh.size == size) {
        sh.used = true;
        return sh.image;
    }
    Raster pixels;
    if (spriteId_) {
        pixels = Sprites::RasterFor(spriteId_, static_cast<uint32_t>(w));
        w = pixels.width;
        h = pixels.height;
    } else {
        pixels.width = w;
        pixels.height = h;
        pixels.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
    }
    if (pixels.empty()) return 0;
    // The shader works on a local raster, so a throw or a resized result leaves the stored image
    // and its key as they were.
    try {
        (*shader)({*mat, size}, pixels);
    } catch (const std::exception& e) {
        Log::Error("ui: UI shader '{}' failed on image '{}' ({}); drawing it plain", mat->shader,
                   object().name, e.what());
        return 0;
    }
    if (pixels.width != w || pixels.height != h) {
        Log::Error("ui: UI shader '{}' resized its image; drawing '{}' plain", mat->shader,
                   object().name);
        return 0;
    }
    // The image id is made once and refilled afterwards, so later shadings replace its pixels
    // under the same id.
    if (!sh.image) sh.image = Sprites::NewImage();
    Sprites::SetImage(sh.image, std::move(pixels));
    sh.material = mat;
    sh.revision = mat->revision();
    sh.shader = mat->shader;
    sh.source = spriteId_;
    sh.width = w;
    sh.height = h;
    sh.size = size;
    sh.used = true;
    return sh.image;
}

void Image::Draw(const DrawContext& ctx) {
    Rect r = preserveAspect && spriteId_ ? Fitted(ctx.rect) : ctx.rect;
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    // A shaded image stands in for the sprite, which keeps its table tint.
    SpriteId id = spriteId_;
    // Shade gets the fitted rectangle, so a shader sees the square that is really drawn when
    // preserveAspect applies.
    if (SpriteId shadedId = Shade({ctx.list, ctx.toScreen, r, ctx.alpha})) {
        const SpriteInfo& source = Sprites::Info(spriteId_);
        if (spriteId_ && !source.placeholder)
            c = {c.r * source.tint.r, c.g * source.tint.g, c.b * source.tint.b,
                 c.a * source.tint.a};
        id = shadedId;
    }
    const Affine2& m = ctx.toScreen;
    if (type == ImageType::Simple || fillAmount_ >= 1) {
        const Vec2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                           m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
        Sprites::Draw(ctx.list, id, p, c);
        return;
    }
    if (fillAmount_ <= 0) return;
    TextureKey tex =
        id ? TextureKey::Sprite(id, Sprites::Bucket(std::max(r.width, r.height))) : TextureKey{};
    const SpriteInfo& info = Sprites::Info(id);
    if (id && !info.placeholder)
        c = {c.r * info.tint.r, c.g * info.tint.g, c.b * info.tint.b, c.a * info.tint.a};
    uint32_t rgba = PackColor(c);
    // Local point and its texture coordinate (v runs down the image).
    auto vert = [&](float u, float v) {
        // u runs from the left and v from the bottom of the rectangle, so the texture coordinate
        // is flipped to 1 - v.
        return DrawVertex{m.Apply({r.x + u * r.width, r.y + v * r.height}), {u, 1 - v}, rgba};
    };
    std::vector<DrawVertex> poly;
    float f = fillAmount_;
    if (fillMethod == FillMethod::Horizontal) {
        // With f = 0.25, origin 0 covers u from 0 to 0.25 and origin 1 covers 0.75 to 1; the
        // texture is cut, not squeezed.
        float u0 = fillOrigin == 0 ? 0 : 1 - f, u1 = fillOrigin == 0 ? f : 1;
        poly = {vert(u0, 0), vert(u0, 1), vert(u1, 1), vert(u1, 0)};
    } else if (fillMethod == FillMethod::Vertical) {
        float v0 = fillOrigin == 0 ? 0 : 1 - f, v1 = fillOrigin == 0 ? f : 1;
        poly = {vert(0, v0), vert(0, v1), vert(1, v1), vert(1, v0)};
    } else {
        // A fan from the centre, starting at the top (origin 0) or bottom, in steps along
        // the square's edge so the shape stays exact at the corners.
        poly.push_back(vert(0.5f, 0.5f));
        float start = fillOrigin == 0 ? 90.0f : 270.0f, dir = fillClockwise ? -1.0f : 1.0f;
        // 48 steps make a full turn: f = 0.25 clockwise from the top takes 12 steps, from 90
        // degrees down to 0.
        int steps = std::max(2, static_cast<int>(std::ceil(f * 48)));
        for (int i = 0; i <= steps; ++i) {
            float a =
                (start + dir * 360.0f * f * static_cast<float>(i) / static_cast<float>(steps)) *
                kDegToRad;
            // k pushes the direction out to the square's edge: at 45 degrees both parts are about
            // 0.707, k is about 0.707, and the point lands on the corner.
            float x = std::cos(a), y = std::sin(a), k = 0.5f / std::max(std::fabs(x), std::fabs(y));
            poly.push_back(vert(0.5f + x * k, 0.5f + y * k));
        }
    }
    ctx.list.AddFan(tex, poly);
}

bool Image::HitTest(Vec2 local, const Rect& rect) const {
    if (alphaHitTestMinimumThreshold <= 0 || !spriteId_) return true;
    if (rect.width <= 0 || rect.height <= 0) return false;
    // Same flip as in Draw: a point a quarter across and on the bottom edge reads the sprite at
    // (0.25, 1).
    Vec2 uv{(local.x - rect.x) / rect.width, 1 - (local.y - rect.y) / rect.height};
    return Sprites::AlphaAt(spriteId_, uv) >= alphaHitTestMinimumThreshold;
}

}  // namespace dusk::engine::ui
