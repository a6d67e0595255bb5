#pragma once
// Builder's aid for tree scenery: remembers, per sprite, where each part of a tree (top, trunk,
// shadow) was placed, so a tree given another sprite can take that sprite's place again.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk::battle {

struct SpritePosition {
    std::string sprite;
    engine::Vec3 position{};
};

class TreeView : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> top, trunk, shadow;
    std::vector<SpritePosition> topSpritePositions, trunkSpritePositions, shadowSpritePositions;
    engine::Vec3 shadowOffset{}, topOffset{}, trunkOffset{};

    // What the builder runs after placing the parts.
    void Capture();
};

}  // namespace dusk::battle
