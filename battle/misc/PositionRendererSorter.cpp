/*
 * Sets a sprite's depth from the height of its shape's lowest point. Measure finds that point over
 * several frames after the start, while SetOffset finds it at once. Both store it in
 * `bottomOffset`, relative to the object, and set `ready`; OnLateTick then turns it into a z
 * value.
 */
#include "battle/misc/PositionRendererSorter.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle::misc {

std::vector<engine::Vec2> PositionRendererSorter::ShapePoints() const {
    if (!physicsShape.empty()) return physicsShape;
    // Without a shape, a unit square about the origin stands in; at a y scale of 2 it gives a
    // bottom offset of -1.
    return {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
}

void PositionRendererSorter::OnStart() { StartRoutine(Measure()); }

engine::Routine<> PositionRendererSorter::Measure() {
    if (!rendererToBeSorted) co_return;
    const std::vector<engine::Vec2> points = ShapePoints();
    float lowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        // Read afresh after each wait: the object may have moved or grown meanwhile.
        const engine::Transform& t = transform();
        const float y = t.localPosition().y + points[i].y * t.lossyScale().y;
        if (y < lowest) lowest = y;
        // Index 0 passes this test too, so the first wait comes right after the first point.
        if (i % kPointsPerFrame == 0) co_await engine::NextFrame();
    }
    if (!points.empty()) bottomOffset = lowest - transform().localPosition().y;
    ready = true;
}

void PositionRendererSorter::SetOffset() {
    SetEnabled(true);
    if (!rendererToBeSorted) return;
    const engine::Transform& t = transform();
    float lowest = std::numeric_limits<float>::max();
    for (const engine::Vec2& p : ShapePoints()) {
        const float y = t.position().y + p.y * t.lossyScale().y;
        if (y < lowest) lowest = y;
    }
    // Taking the object's own height off again leaves an offset that holds wherever it moves.
    bottomOffset = lowest - t.position().y;
    ready = true;
}

void PositionRendererSorter::OnLateTick() {
    engine::SpriteRenderer* r = rendererToBeSorted.get();
    if (!r) return;
    const engine::Transform& own = transform();
    // Height 5 with offset -1 gives z 0.004, so a higher bottom edge means a larger z.
    r->transform().SetLocalPosition({own.localPosition().x, own.localPosition().y,
                                     (own.position().y + bottomOffset) / 1000.0f});
    // Waiting for `ready` keeps a one-time sorter alive until the measured offset has been
    // applied.
    if (runOnlyOnce && ready) engine::Engine::Destroy(*this);
}

}  // namespace dusk::battle::misc
