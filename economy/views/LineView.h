#pragma once
// LineView with LineModel and LineSettings: the line from a grimoire node to one of its
// children, coloured by the states at both ends.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class UILineRenderer;
}

namespace dusk {

class NodeViewBase;

struct LineModel {
    engine::Ref<NodeViewBase> from;  // the parent
    engine::Ref<NodeViewBase> to;    // the child
    bool animate = false;
};

struct LineSettings {
    std::array<engine::Color, 2> gradient{engine::Color::White(), engine::Color::White()};
    float thickness = 4;
};

class LineView : public engine::Behaviour {
  public:
    LineModel model;
    engine::Ref<engine::ui::UILineRenderer> lineRenderer;
    LineSettings lockedSettings, unlockedSettings, maxedSettings;

    engine::ui::UILineRenderer* LineRenderer() const { return lineRenderer.get(); }
    void SetModel(LineModel value);
    // Maxed when both ends are; locked while the child is locked or the parent not maxed.
    void OnModelChanged();
    void UseSettings(const LineSettings& settings);
    bool Joins(const NodeViewBase* node) const;
};

}  // namespace dusk
