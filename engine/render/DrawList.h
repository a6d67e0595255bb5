#pragma once
// What one frame draws: textured or plain triangles in screen points, batched by texture and
// clip rectangle in drawing order. The UI, sprites, console and overlay fill it in the draw
// phase; a display back end turns it into pixels (or, headless, into nothing).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Rect.h"

namespace dusk::engine {

// Which texture a batch samples. Back ends rasterise and cache each key on first use.
struct TextureKey {
    enum class Kind : uint8_t { None, Sprite, Glyph };
    Kind kind = Kind::None;
    uint32_t a = 0;  // Sprite: sprite id; Glyph: atlas page
    uint32_t b = 0;  // Sprite: pixel size bucket
    constexpr bool operator==(const TextureKey&) const = default;
    static constexpr TextureKey Sprite(uint32_t id, uint32_t px) { return {Kind::Sprite, id, px}; }
    static constexpr TextureKey Glyph(uint32_t page, uint32_t /*unused*/ = 0) {
        return {Kind::Glyph, page, 0};
    }
};

struct DrawVertex {
    Vec2 pos;  // screen point, y up
    Vec2 uv;
    uint32_t rgba;  // 0xRRGGBBAA
};

struct DrawBatch {
    TextureKey texture;
    int clip = -1;  // index into clips(), or -1
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

uint32_t PackColor(Color c);
Color UnpackColor(uint32_t rgba);

class DrawList {
  public:
    void Clear();
    // Clips what follows to `r` (screen points); nullopt draws unclipped.
    void SetClip(std::optional<Rect> r);
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(TextureKey tex, const Vec2 (&p)[4], const Vec2 (&uv)[4],
                 const uint32_t (&rgba)[4]);
    void AddQuad(TextureKey tex, const Vec2 (&p)[4], Color color);
    void AddRect(const Rect& r, Color color);
    // A convex polygon as a fan around its first vertex.
    void AddFan(TextureKey tex, const std::vector<DrawVertex>& vertices);
    // Geometry drawn before (cached by its owner): the vertices go in as they are and return
    // the index of the first; AddIndices then adds triangles over them (indices relative to
    // `base`), batched like the calls above.
    uint32_t AddVertices(const DrawVertex* v, size_t n);
    void AddIndices(TextureKey tex, const uint32_t* relative, size_t n, uint32_t base);
    // Writes over n vertices from `first` (geometry that moved or changed colour but kept its
    // shape); false, and nothing written, when they are not all in the list.
    bool PatchVertices(uint32_t first, const DrawVertex* v, size_t n);

    // The list's extent; Truncate(mark) drops what was added after mark() was taken.
    struct Mark {
        size_t vertices = 0, indices = 0, batches = 0, clips = 0;
        uint32_t lastBatchIndices = 0;
        int clip = -1;
    };
    Mark mark() const;
    void Truncate(const Mark& m);
    // Counts the calls to Clear, so an owner can tell its last contents are still there.
    uint64_t clears() const { return clears_; }

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<Rect>& clips() const { return clips_; }
    size_t quadCount() const { return indices_.size() / 6; }

    Color background{0.094f, 0.063f, 0.141f, 1};

    // The list of the frame being drawn.
    static DrawList& Current();
    // Whether anything shows this frame's list (a window, a screenshot). Where nothing does
    // (headless, a stage simulated), the draw steps leave it alone: no UI layout for drawing,
    // no triangles. True at start and after a reset.
    static bool wanted();
    static void SetWanted(bool wanted);

  private:
    DrawBatch& BatchFor(TextureKey tex);
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clips_;
    int clip_ = -1;
    uint64_t clears_ = 0;
};

}  // namespace dusk::engine
