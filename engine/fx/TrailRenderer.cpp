#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk::engine {

void TrailRenderer::Advance(float /*dt*/) {
    const double now = Time::time();
    const double oldest = now - std::max(time, 0.0f);
    auto keep = std::find_if(points_.begin(), points_.end(),
                             [&](const TrailPoint& p) { return p.time >= oldest; });
    points_.erase(points_.begin(), keep);
    if (!emitting) return;
    Vec3 p = transform().position();
    if (points_.empty() || Vec3::Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

}  // namespace dusk::engine
