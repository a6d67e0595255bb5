#pragma once
// A trail behind a moving object: a point is dropped each frame the object has moved at least
// minVertexDistance since the last one, and points older than `time` seconds (game time) fall
// away. Nothing is recorded while it is disabled or not emitting.
#include <vector>

#include "engine/fx/Renderer.h"

namespace dusk::engine {

struct TrailPoint {
    Vec3 position;
    double time = 0;  // game time it was dropped
};

class TrailRenderer : public Renderer {
  public:
    float time = 1;
    float minVertexDistance = 0.1f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    bool emitting = true;

    // Oldest first.
    const std::vector<TrailPoint>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

  protected:
    void Advance(float dt) override;
    bool advances() const override { return true; }

  private:
    std::vector<TrailPoint> points_;
};

}  // namespace dusk::engine
