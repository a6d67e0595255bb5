#pragma once
// A sprite by name (the sprite table maps names to icons), tinted, optionally mirrored.
#include <string>

#include "engine/fx/Renderer.h"

namespace dusk::engine {

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace dusk::engine
