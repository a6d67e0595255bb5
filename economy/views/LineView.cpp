/*
 * Draws the line between two node views and styles it by their states. SetModel stores the ends
 * and updates the line at once; a later move or change of state shows only after another
 * OnModelChanged.
 */
#include "economy/views/LineView.h"

#include "economy/views/NodeViewBase.h"
#include "engine/ui/LineRenderer.h"

namespace dusk {

void LineView::SetModel(LineModel value) {
    model = std::move(value);
    OnModelChanged();
}

void LineView::OnModelChanged() {
    const NodeViewBase* from = model.from.get();
    const NodeViewBase* to = model.to.get();
    // With either end missing, the line keeps its last points and colours.
    if (!from || !to) return;
    if (lineRenderer) lineRenderer->points = {from->LocalPosition(), to->LocalPosition()};
    // What remains for the unlocked look is a maxed parent whose child is neither locked nor
    // maxed.
    if (from->state == State::Maxed && to->state == State::Maxed)
        UseSettings(maxedSettings);
    else if (to->state == State::Locked || from->state != State::Maxed)
        UseSettings(lockedSettings);
    else
        UseSettings(unlockedSettings);
}

void LineView::UseSettings(const LineSettings& settings) {
    if (!lineRenderer) return;
    lineRenderer->startColor = settings.gradient[0];
    lineRenderer->endColor = settings.gradient[1];
    lineRenderer->thickness = settings.thickness;
}

bool LineView::Joins(const NodeViewBase* node) const {
    return node && (model.from.get() == node || model.to.get() == node);
}

}  // namespace dusk
