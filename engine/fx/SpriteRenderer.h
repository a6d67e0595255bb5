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

    // The colour the sprite shader draws with: the tint, faded by "_Opacity" and
    // "_Transparency" and brightened towards white by "_MoreGlow" (each as the renderer
    // resolves it; 1, 1 and 0 when nothing sets them).
    Color ShadedColor() const {
        Color c = color;
        c.a *= ResolveFloat("_Opacity", 1) * ResolveFloat("_Transparency", 1);
        const float glow = ResolveFloat("_MoreGlow", 0);
        if (glow > 0) {
            const float k = glow > 1 ? 1 : glow;
            c.r += (1 - c.r) * k;
            c.g += (1 - c.g) * k;
            c.b += (1 - c.b) * k;
        }
        return c;
    }
};

}  // namespace dusk::engine
