/*
 * Bobs an element around the position it had at creation, so layout must have placed it by then.
 */
#include "ui/FloatingUI.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void FloatingUI::OnCreate() {
    const engine::Vec2 p = engine::ui::RectOf(object()).anchoredPosition();
    initPos = {p.x, p.y, 0};
}

void FloatingUI::OnTick() {
    const float dt = engine::Time::delta();
    if (currentDelay > 0) {
        currentDelay -= dt;
        return;
    }
    // Overshoot is clamped at either end before turning round. With height 25 and speed 50, one
    // way takes half a second, plus any delay.
    currentHeight += dt * speed * direction;
    if (currentHeight >= height) {
        direction = -1;
        currentHeight = height;
        currentDelay = delay;
    } else if (currentHeight <= 0) {
        direction = 1;
        currentHeight = 0;
        currentDelay = delay;
    }
    engine::ui::RectOf(object()).SetAnchoredPosition({initPos.x, initPos.y + currentHeight});
}

}  // namespace dusk
