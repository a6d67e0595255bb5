#include "engine/ui/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace dusk::engine::ui {

uint8_t UILineRenderer::PollChanges() {
    uint8_t changes = PollBase();
    if (points != seenPoints_ || thickness != seenThickness_ || startColor != seenStart_ ||
        endColor != seenEnd_) {
        seenPoints_ = points;
        seenThickness_ = thickness;
        seenStart_ = startColor;
        seenEnd_ = endColor;
        changes |= RectTransform::kDrawChange;
    }
    return changes;
}

void UILineRenderer::Draw(const DrawContext& ctx) {
    if (points.size() < 2 || thickness <= 0) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    if (total <= 0) return;
    Color tint = DrawColor(ctx.alpha);
    auto at = [&](float t) {
        Color c = Lerp(startColor, endColor, t);
        return PackColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    };
    static constexpr Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    float run = 0, h = thickness * 0.5f;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float len = Vec2::Distance(a, b);
        if (len <= 0) continue;
        Vec2 n = Vec2{-(b.y - a.y), b.x - a.x} / len * h;
        // Segments overlap by half the thickness so joints have no gaps.
        Vec2 d = (b - a) / len * (i + 1 < points.size() ? h : 0.0f);
        float t0 = run / total, t1 = (run + len) / total;
        run += len;
        const Vec2 p[4] = {ctx.toScreen.Apply(a - n), ctx.toScreen.Apply(a + n),
                           ctx.toScreen.Apply(b + d + n), ctx.toScreen.Apply(b + d - n)};
        uint32_t c0 = at(t0), c1 = at(t1);
        const uint32_t cs[4] = {c0, c0, c1, c1};
        ctx.list.AddQuad({}, p, kUv, cs);
    }
}

}  // namespace dusk::engine::ui
