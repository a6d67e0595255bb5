#pragma once
// A named sprite in the world, drawn through the main camera in sorting-layer and sorting-order
// order (before the screen-space UI).
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

class SpriteRenderer : public Behaviour {
  public:
    Color color = Color::White();
    Vec2 size{64, 64};  // world units, centred on the object
    bool flipX = false, flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::string& sprite() const { return Sprites::Name(spriteId_); }
    SpriteId spriteId() const { return spriteId_; }
    void SetSprite(std::string_view name) { spriteId_ = Sprites::Id(name); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    SpriteId spriteId_ = 0;
};

}  // namespace dusk::engine
