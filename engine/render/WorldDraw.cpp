#include "engine/render/WorldDraw.h"

#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

Affine2 WorldToScreenMatrix(const Camera& cam) {
    Vec2 o = cam.WorldToScreenPoint({0, 0, 0}).xy();
    Vec2 ex = cam.WorldToScreenPoint({1, 0, 0}).xy() - o;
    Vec2 ey = cam.WorldToScreenPoint({0, 1, 0}).xy() - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

Affine2 ObjectToWorldMatrix(const Transform& t) {
    Vec2 o = t.TransformPoint({0, 0, 0}).xy();
    Vec2 ex = t.TransformPoint({1, 0, 0}).xy() - o;
    Vec2 ey = t.TransformPoint({0, 1, 0}).xy() - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

namespace {

// A strip through the points, its width and colour running from the first to the last.
void Strip(DrawList& list, const std::vector<Vec2>& pts, float w0, float w1, Color c0, Color c1,
           const Affine2& view) {
    if (pts.size() < 2) return;
    static constexpr Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    size_t n = pts.size();
    for (size_t i = 1; i < n; ++i) {
        Vec2 a = pts[i - 1], b = pts[i];
        Vec2 d = b - a;
        float len = d.Length();
        if (len <= 0) continue;
        float ta = static_cast<float>(i - 1) / static_cast<float>(n - 1);
        float tb = static_cast<float>(i) / static_cast<float>(n - 1);
        Vec2 nrm = Vec2{-d.y, d.x} / len;
        Vec2 na = nrm * (LerpUnclamped(w0, w1, ta) * 0.5f),
             nb = nrm * (LerpUnclamped(w0, w1, tb) * 0.5f);
        const Vec2 p[4] = {view.Apply(a - na), view.Apply(a + na), view.Apply(b + nb),
                           view.Apply(b - nb)};
        uint32_t ca = PackColor(Lerp(c0, c1, ta)), cb = PackColor(Lerp(c0, c1, tb));
        const uint32_t cs[4] = {ca, ca, cb, cb};
        list.AddQuad({}, p, kUv, cs);
    }
}

}  // namespace

void DrawRenderer(DrawList& list, const Renderer& r, const Affine2& view) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
        // One world unit square about the object, scaled and turned with it.
        Affine2 m = view * ObjectToWorldMatrix(s->transform());
        float hx = s->flipX ? -0.5f : 0.5f, hy = s->flipY ? -0.5f : 0.5f;
        const Vec2 p[4] = {m.Apply({-hx, -hy}), m.Apply({-hx, hy}), m.Apply({hx, hy}),
                           m.Apply({hx, -hy})};
        Sprites::Draw(list, Sprites::Id(s->sprite), p, s->ShadedColor());
    } else if (auto* l = dynamic_cast<const LineRenderer*>(&r)) {
        std::vector<Vec2> pts;
        for (const Vec3& v : l->positions)
            pts.push_back(l->useWorldSpace ? v.xy() : l->transform().TransformPoint(v).xy());
        if (l->loop && pts.size() > 2) pts.push_back(pts.front());
        Strip(list, pts, l->startWidth, l->endWidth, l->startColor, l->endColor, view);
    } else if (auto* t = dynamic_cast<const TrailRenderer*>(&r)) {
        // Newest point last: the trail thins and fades towards its oldest end.
        std::vector<Vec2> pts;
        for (const TrailPoint& p : t->points()) pts.push_back(p.position.xy());
        // The trail shader fades by "_Transparency" (1 when nothing sets it).
        const float fade = t->ResolveFloat("_Transparency", 1);
        Color head = t->startColor, tail = t->endColor;
        head.a *= fade;
        tail.a *= fade;
        Strip(list, pts, t->endWidth, t->startWidth, tail, head, view);
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(&r)) {
        for (const Particle& p : ps->particles()) {
            float h = p.size * 0.5f;
            Vec2 c = p.position;
            const Vec2 q[4] = {view.Apply(c + Vec2{-h, -h}), view.Apply(c + Vec2{-h, h}),
                               view.Apply(c + Vec2{h, h}), view.Apply(c + Vec2{h, -h})};
            list.AddQuad({}, q, p.color);
        }
    }
}

}  // namespace dusk::engine
