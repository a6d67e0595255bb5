/*
 * Shifts an element by its target's height change since creation: a target shrinking from 300 to
 * 250 lowers y by 50.
 */
#include "ui/FollowBackground.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void FollowBackground::OnCreate() {
    initPos = engine::ui::RectOf(object()).anchoredPosition();
    if (Target) initHeight = Target->size().y;
}

void FollowBackground::OnTick() {
    if (!Target) return;
    engine::ui::RectOf(object()).SetAnchoredPosition(
        {initPos.x, initPos.y - (initHeight - Target->size().y)});
}

}  // namespace dusk
