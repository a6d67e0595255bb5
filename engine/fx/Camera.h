#pragma once
// An orthographic camera looking along +z from its object's position, turned with its
// rotation. It shows orthographicSize world units above and below its centre, and as much
// across as the screen's aspect gives.
//
// Screen points are pixels from the bottom-left corner of the screen (y grows upwards);
// viewport points run from (0, 0) there to (1, 1) at the top right. The z of a screen or
// viewport point is the distance in front of the camera: world z = camera z + z.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk::engine {

class Camera : public Behaviour {
  public:
    Camera();
    ~Camera() override;

    uint64_t id() const { return id_; }

    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    float nearClip = 0.3f;
    float farClip = 1000;

    // The first enabled camera, in creation order, on an active object tagged "MainCamera".
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static const std::vector<Camera*>& all();

    // The screen the cameras draw to, in pixels; the display sets it (540 x 960 until then).
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
    float aspect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 HalfExtents() const;
    uint64_t id_;
};

}  // namespace dusk::engine
