#pragma once
// Depth sorting of sprites by their height on the screen: what stands lower is drawn in front.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SpriteRenderer;
}  // namespace dusk::engine

namespace dusk::battle::misc {

// Measures once how far below its origin the sprite reaches, then keeps the renderer's depth
// at (world y + that offset) / 1000 every late frame; removes itself after the measurement
// when it only has to run once.
class PositionRendererSorter : public engine::Behaviour {
  public:
    static constexpr int kPointsPerFrame = 15;

    float bottomOffset = 0;
    bool runOnlyOnce = true;
    engine::Ref<engine::SpriteRenderer> rendererToBeSorted;
    bool ready = false;
    // The outline of the sprite's body in sprite units. Sprites are drawn as one-unit squares
    // and carry no outline of their own, so without one the square's corners are measured.
    std::vector<engine::Vec2> physicsShape;

    // The points measured: the outline, or the drawn square's corners.
    std::vector<engine::Vec2> ShapePoints() const;
    // The measurement in one go, on world position and scale; also switches the sorter on.
    void SetOffset();

    void OnStart() override;
    void OnLateTick() override;

  private:
    engine::Routine<> Measure();
};

DUSK_COMPONENT(PositionRendererSorter, (), (bottomOffset, runOnlyOnce, rendererToBeSorted))

}  // namespace dusk::battle::misc
