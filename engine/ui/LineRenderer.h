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
    uint8_t PollChanges() override;

  private:
    std::vector<Vec2> seenPoints_;
    float seenThickness_ = -1;
    Color seenStart_, seenEnd_;
};

}  // namespace dusk::engine::ui
