#pragma once
// An orthographic 2D camera: it shows 2 x orthographicSize world units of height around its
// object's position, over the whole screen. The main camera is the first live one tagged
// "MainCamera", else the first live one.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

namespace dusk::engine {

class Camera : public Behaviour {
  public:
    float orthographicSize = 480;  // half the visible height, in world units
    Color backgroundColor{0.094f, 0.063f, 0.141f, 1};

    static Camera* main();

    // World units to screen points (and back) through this camera.
    Affine2 WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec3 world) const { return WorldToScreen().Apply(world.xy()); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk::engine
