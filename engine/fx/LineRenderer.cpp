#include "engine/fx/LineRenderer.h"

#include <stdexcept>
#include <string>

namespace dusk::engine {

namespace {
void Check(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("line point " + std::to_string(index) + " of " +
                                std::to_string(count));
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    Check(index, positionCount());
    positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    Check(index, positionCount());
    return positions[static_cast<size_t>(index)];
}

}  // namespace dusk::engine
