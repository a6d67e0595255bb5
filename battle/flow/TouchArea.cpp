#include "battle/flow/TouchArea.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"

namespace dusk::battle {

engine::Vec3 TouchArea::WorldPosition() const { return WorldPoint(position_); }

engine::Vec3 TouchArea::WorldPoint(engine::Vec2 screen) const {
    const engine::Camera* cam = _cam.get() ? _cam.get() : engine::Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    const engine::Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {p.x, p.y, 0};
}

bool TouchArea::Contains(engine::Vec2 screen) const {
    const auto under = engine::ui::EventSystem::ObjectsUnderPointer(screen);
    return std::find(under.begin(), under.end(), &object()) != under.end();
}

// The area takes pointer events, so the event system must run.
void TouchArea::OnCreate() { engine::ui::EventSystem::EnsureInstalled(); }

void TouchArea::OnPointerDown(engine::ui::PointerEventData& e) {
    valid_ = true;
    touching_ = true;
    position_ = e.position;
    pointerDown_.Raise(this, &e);
}

void TouchArea::OnDrag(engine::ui::PointerEventData& e) {
    position_ = e.position;
    valid_ = Contains(e.position);
}

void TouchArea::OnPointerUp(engine::ui::PointerEventData& e) {
    valid_ = false;
    touching_ = false;
    pointerUp_.Raise(this, &e);
}

}  // namespace dusk::battle
