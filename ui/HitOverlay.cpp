#include "ui/HitOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/HitEffectV2.h"

namespace dusk {

namespace {
constexpr engine::Vec2 kEdgeAnchor[4] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}};
constexpr float kSpikeWidth = 14;

engine::ui::Image& AddPiece(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& o = parent.CreateChild(name);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    image.color = engine::Color::Clear();
    return image;
}
}  // namespace

void HitOverlay::Build() {
    for (int edge = 0; edge < 4; ++edge)
        for (int layer = 0; layer < kFogLayers; ++layer)
            bands_.push_back({&AddPiece(object(), "Fog"), edge, layer});
    for (int edge = 0; edge < 4; ++edge)
        for (int i = 0; i < kSpikesPerEdge; ++i)
            spikes_.push_back({&AddPiece(object(), "Spike"), edge, i});
}

void HitOverlay::OnLateTick() {
    const engine::Material* m = material.get();
    if (!m) return;
    const engine::Vec2 screen = engine::ui::RectOf(object()).size();
    const float clear = std::clamp(m->GetFloat(HitEffectV2::kFogSize, 1), 0.0f, 1.0f);
    const float fogAlpha =
        1 - std::clamp(m->GetFloat(HitEffectV2::kFogTransparency, 1), 0.0f, 1.0f);
    const float length = std::max(0.0f, m->GetFloat(HitEffectV2::kSpikeLength, 0));
    const float opacity = std::clamp(m->GetFloat(HitEffectV2::kSpikeOpacity, 0), 0.0f, 1.0f);
    const float slide = m->GetFloat(HitEffectV2::kSpikePosition, 0) / 256.0f;
    const float inputs[6] = {clear, fogAlpha, length, opacity, slide, screen.x + screen.y * 4096};
    if (std::equal(std::begin(inputs), std::end(inputs), std::begin(last_))) return;
    std::copy(std::begin(inputs), std::end(inputs), std::begin(last_));
    for (const Band& b : bands_) {
        engine::ui::Image* image = b.image.get();
        if (!image) continue;
        const bool across = b.edge < 2;  // top and bottom bands span the width
        const float depth = (1 - clear) * 0.5f * (across ? screen.y : screen.x);
        // Outer layers are thin and dark, inner ones wide and faint: a soft edge.
        const float share = static_cast<float>(b.layer + 1) / kFogLayers;
        engine::ui::RectTransform& rt = engine::ui::RectOf(image->object());
        const engine::Vec2 a = kEdgeAnchor[b.edge];
        rt.anchorMin = across ? engine::Vec2{0, a.y} : engine::Vec2{a.x, 0};
        rt.anchorMax = across ? engine::Vec2{1, a.y} : engine::Vec2{a.x, 1};
        rt.pivot = a;
        rt.sizeDelta = across ? engine::Vec2{0, depth * share} : engine::Vec2{depth * share, 0};
        rt.SetAnchoredPosition({0, 0});
        engine::Color c = fogColor;
        c.a = fogAlpha / kFogLayers;
        image->color = c;
    }
    for (const Spike& s : spikes_) {
        engine::ui::Image* image = s.image.get();
        if (!image) continue;
        const bool across = s.edge < 2;
        const float span = across ? screen.x : screen.y;
        const float t =
            std::fmod((static_cast<float>(s.index) + 0.5f + slide) / kSpikesPerEdge, 1.0f);
        // Spikes vary in length so the edge looks torn, not ruled.
        const float own =
            length * (0.6f + 0.4f * std::fabs(std::sin(static_cast<float>(s.index * 7 + s.edge))));
        engine::ui::RectTransform& rt = engine::ui::RectOf(image->object());
        const engine::Vec2 a = kEdgeAnchor[s.edge];
        rt.anchorMin = rt.anchorMax = a;
        rt.pivot = a;
        rt.sizeDelta = across ? engine::Vec2{kSpikeWidth, own} : engine::Vec2{own, kSpikeWidth};
        const float along = (t - 0.5f) * span;
        rt.SetAnchoredPosition(across ? engine::Vec2{along, 0} : engine::Vec2{0, along});
        engine::Color c = spikeColor;
        c.a = opacity;
        image->color = c;
    }
}

}  // namespace dusk
