#include "engine/ui/RadialLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk::engine::ui {

void RadialLayout::Recompute() {
    float angle = startAngle;
    for (const RectTransform::ChildSlot& slot : RectOf(object()).childRects()) {
        if (!slot.rect || !slot.object->activeSelf() || slot.object->destroyRequested()) continue;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        slot.rect->anchorMin = slot.rect->anchorMax = {0.5f, 0.5f};
        slot.rect->pivot = {0.5f, 0.5f};
        slot.rect->SetAnchoredPosition({radius * std::cos(rad), radius * std::sin(rad)});
        angle += angleStep;
    }
}

bool RadialLayout::PollChanges() {
    const bool base = PollBase();
    const float now[3] = {radius, startAngle, angleStep};
    bool changed = false;
    for (int i = 0; i < 3; ++i) changed = changed || now[i] != seen_[i];
    if (changed) std::copy(now, now + 3, seen_);
    return base || changed;
}

}  // namespace dusk::engine::ui
