#pragma once
// A polyline through `positions` (world space, or the object's space when useWorldSpace is
// off), with width and colour blended from start to end.
#include <vector>

#include "engine/fx/Renderer.h"

namespace dusk::engine {

class LineRenderer : public Renderer {
  public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;  // also join the last point to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Throw std::out_of_range outside 0..positionCount()-1.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
};

}  // namespace dusk::engine
