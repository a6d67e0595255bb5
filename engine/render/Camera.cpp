#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"

namespace dusk::engine {
namespace {
std::vector<Ref<Camera>>& Live() {
    static std::vector<Ref<Camera>> cams;
    static const bool registered = OnProcessReset([] { cams.clear(); });
    (void)registered;
    return cams;
}
}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& r : Live()) {
        Camera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->object().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Affine2 Camera::WorldToScreen() const {
    float scale = static_cast<float>(Screen::height()) / (2 * std::max(orthographicSize, 1e-3f));
    Vec2 cam = transform().position().xy();
    Vec2 center{static_cast<float>(Screen::width()) * 0.5f,
                static_cast<float>(Screen::height()) * 0.5f};
    return {scale, 0, 0, scale, center.x - cam.x * scale, center.y - cam.y * scale};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 w = WorldToScreen().Inverse().Apply(screen);
    return {w.x, w.y, 0};
}

void Camera::OnEnable() {
    Live().emplace_back(this);
}

void Camera::OnDisable() {
    auto& l = Live();
    std::erase_if(l, [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

}  // namespace dusk::engine
