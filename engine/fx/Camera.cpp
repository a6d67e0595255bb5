#include "engine/fx/Camera.h"

#include <algorithm>

#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/fx/detail/LiveList.h"

namespace dusk::engine {

namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

struct CameraState {
    fx_detail::LiveList<Camera> live;
    int width = kDefaultWidth, height = kDefaultHeight;
    uint64_t nextId = 1;
};

// Never destroyed: cameras that die at process exit still leave the list safely.
CameraState& S() {
    static auto* s = new ProcessValue<CameraState>;
    return **s;
}

}  // namespace

Camera::Camera() : id_(S().nextId++) {}

Camera::~Camera() { S().live.Remove(this); }

void Camera::OnEnable() {
    Behaviour::OnEnable();
    S().live.Add(this);
}

void Camera::OnDisable() {
    Behaviour::OnDisable();
    S().live.Remove(this);
}

Camera* Camera::main() {
    for (Camera* c : S().live.items())
        if (!c->destroyRequested() && c->object().tag == "MainCamera") return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::all() { return S().live.items(); }

void Camera::SetScreenSize(int width, int height) {
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
}

int Camera::screenWidth() { return S().width; }
int Camera::screenHeight() { return S().height; }

float Camera::aspect() const {
    return static_cast<float>(S().width) / static_cast<float>(S().height);
}

Vec2 Camera::HalfExtents() const {
    // A size of zero would divide by zero in the conversions.
    float h = std::max(std::fabs(orthographicSize), 1e-6f);
    return {h * aspect(), h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    Vec2 d = Rotate((world - eye).xy(), -t.rotation());
    Vec2 half = HalfExtents();
    return {d.x / (2 * half.x) + 0.5f, d.y / (2 * half.y) + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    Vec2 half = HalfExtents();
    Vec2 d{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y};
    Vec2 w = eye.xy() + Rotate(d, t.rotation());
    return {w.x, w.y, eye.z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(S().width), screen.y / static_cast<float>(S().height),
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(S().width), viewport.y * static_cast<float>(S().height),
            viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace dusk::engine
