#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Reset.h"

namespace dusk::engine {

uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

Color UnpackColor(uint32_t v) {
    return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    clip_ = -1;
    ++clears_;
}

void DrawList::SetClip(std::optional<Rect> r) {
    if (!r) {
        clip_ = -1;
        return;
    }
    if (clip_ >= 0 && clips_[static_cast<size_t>(clip_)] == *r) return;
    clips_.push_back(*r);
    clip_ = static_cast<int>(clips_.size()) - 1;
}

DrawBatch& DrawList::BatchFor(TextureKey tex) {
    if (batches_.empty() || !(batches_.back().texture == tex) || batches_.back().clip != clip_)
        batches_.push_back({tex, clip_, static_cast<uint32_t>(indices_.size()), 0});
    return batches_.back();
}

void DrawList::AddQuad(TextureKey tex, const Vec2 (&p)[4], const Vec2 (&uv)[4],
                       const uint32_t (&rgba)[4]) {
    DrawBatch& b = BatchFor(tex);
    size_t vb = vertices_.size(), ib = indices_.size();
    vertices_.resize(vb + 4);
    indices_.resize(ib + 6);
    DrawVertex* v = vertices_.data() + vb;
    for (int i = 0; i < 4; ++i) v[i] = {p[i], uv[i], rgba[i]};
    auto base = static_cast<uint32_t>(vb);
    uint32_t* x = indices_.data() + ib;
    x[0] = base, x[1] = base + 1, x[2] = base + 2, x[3] = base, x[4] = base + 2, x[5] = base + 3;
    b.indexCount += 6;
}

void DrawList::AddQuad(TextureKey tex, const Vec2 (&p)[4], Color color) {
    static constexpr Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    uint32_t c = PackColor(color);
    const uint32_t cs[4] = {c, c, c, c};
    AddQuad(tex, p, kUv, cs);
}

void DrawList::AddRect(const Rect& r, Color color) {
    const Vec2 p[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    AddQuad({}, p, color);
}

void DrawList::AddFan(TextureKey tex, const std::vector<DrawVertex>& vs) {
    if (vs.size() < 3) return;
    DrawBatch& b = BatchFor(tex);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vs.begin(), vs.end());
    for (uint32_t i = 1; i + 1 < vs.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
        b.indexCount += 3;
    }
}

uint32_t DrawList::AddVertices(const DrawVertex* v, size_t n) {
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + n);
    return base;
}

void DrawList::AddIndices(TextureKey tex, const uint32_t* relative, size_t n, uint32_t base) {
    if (n == 0) return;
    DrawBatch& b = BatchFor(tex);
    size_t at = indices_.size();
    indices_.resize(at + n);
    uint32_t* out = indices_.data() + at;
    for (size_t i = 0; i < n; ++i) out[i] = relative[i] + base;
    b.indexCount += static_cast<uint32_t>(n);
}

bool DrawList::PatchVertices(uint32_t first, const DrawVertex* v, size_t n) {
    if (first > vertices_.size() || n > vertices_.size() - first) return false;
    std::copy(v, v + n, vertices_.begin() + first);
    return true;
}

DrawList::Mark DrawList::mark() const {
    return {vertices_.size(),
            indices_.size(),
            batches_.size(),
            clips_.size(),
            batches_.empty() ? 0 : batches_.back().indexCount,
            clip_};
}

void DrawList::Truncate(const Mark& m) {
    if (vertices_.size() < m.vertices || indices_.size() < m.indices ||
        batches_.size() < m.batches || clips_.size() < m.clips)
        return;
    vertices_.resize(m.vertices);
    indices_.resize(m.indices);
    batches_.resize(m.batches);
    clips_.resize(m.clips);
    // A later call may have grown the last batch.
    if (!batches_.empty()) batches_.back().indexCount = m.lastBatchIndices;
    clip_ = m.clip;
}

namespace {
ProcessValue<bool> g_wanted(true);
}  // namespace

bool DrawList::wanted() { return *g_wanted; }
void DrawList::SetWanted(bool wanted) { *g_wanted = wanted; }

DrawList& DrawList::Current() {
    static auto list = ProcessValue<DrawList>::ResetBy(&DrawList::Clear);
    return *list;
}

}  // namespace dusk::engine
