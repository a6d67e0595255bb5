/*
 * Multiplies the trail's original widths by the object's world y scale.
 */
#include "core/components/TrailWidthScaler.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/TrailRenderer.h"

namespace dusk {

void TrailWidthScaler::Apply() {
    auto* trail = GetComponent<engine::TrailRenderer>();
    if (!trail) return;
    // Measured only once, because Apply overwrites the widths: 0.5 at scale 2 becomes 1, and
    // measuring again would make it 2.
    if (!measured_) {
        startWidth_ = trail->startWidth;
        endWidth_ = trail->endWidth;
        measured_ = true;
    }
    const float k = transform().lossyScale().y;
    trail->startWidth = startWidth_ * k;
    trail->endWidth = endWidth_ * k;
}

void TrailWidthScaler::OnStart() {
    Apply();
    // Without update one pass is enough, so ticking is switched off.
    if (!update) SetEnabled(false);
}

void TrailWidthScaler::OnTick() {
    if (update) Apply();
}

}  // namespace dusk
