#pragma once
// A layout group that places its children on a circle around its pivot: the first child at
// startAngle (degrees, counter-clockwise from the right), each next one angleStep further.
// The pass lays it out when a setting changes; Recompute places the children at once.
#include "engine/ui/LayoutGroup.h"

namespace dusk::engine::ui {

class RadialLayout : public LayoutGroup {
  public:
    float radius = 100;
    float startAngle = 0;
    float angleStep = 90;

    // Places every active child now (anchors and pivot centred, no layout pass needed).
    void Recompute();

    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { Recompute(); }
    void SetLayoutVertical() override {}
    bool PollChanges() override;

  private:
    float seen_[3] = {-1, -1, -1};
};

}  // namespace dusk::engine::ui
