#pragma once
// A polyline in a UI rectangle's local space, of a given thickness, coloured by a two-colour
// gradient from the first point to the last.
#include <vector>

#include "engine/ui/Graphic.h"

namespace dusk::engine::ui {

class UILineRenderer : public Graphic {
  public:
    UILineRenderer() { raycastTarget = false; }
    std::vector<Vec2> points;  // local to the rectangle's pivot
    float thickness = 4;
    Color startColor = Color::White();
    Color endColor = Color::White();

    void Draw(const DrawContext& ctx) override;
};

}  // namespace dusk::engine::ui
