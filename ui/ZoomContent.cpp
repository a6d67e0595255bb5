/*
 * Scales its object in steps and shifts it so that the point under the pointer or between two
 * fingers stays put. OnScroll and OnTick both feed Zoom, which keeps the current scale in _scale.
 */
#include "ui/ZoomContent.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

void ZoomContent::OnCreate() {
    _thisTransform = &engine::ui::RectOf(object());
    _scale = {initialScale, initialScale, 1};
    object().transform().SetLocalScale(_scale);
}

void ZoomContent::Zoom(float delta, float increment, engine::Vec2 point) {
    engine::ui::RectTransform* rt = _thisTransform.get();
    if (!rt) return;
    engine::Vec2 local;
    // If the point can't be converted, the zero vector makes the zoom centre on the pivot, with no
    // shift.
    if (!rt->ScreenPointToLocal(point, local)) local = {};
    // Direction comes from delta alone; a closing pinch passes a negative increment.
    const float i = std::fabs(increment);
    if (delta > 0 && _scale.x < maximumScale) {
        _scale.x += i;
        _scale.y += i;
        // Growing by i moves a local point outward by local * i, so the position moves back by
        // that: 50 units at a step of 0.1 gives 5.
        rt->SetAnchoredPosition(rt->anchoredPosition() - local * i);
    } else if (delta < 0 && _scale.x > minimumScale) {
        _scale.x -= i;
        _scale.y -= i;
        rt->SetAnchoredPosition(rt->anchoredPosition() + local * i);
    } else {
        return;
    }
    object().transform().SetLocalScale(_scale);
}

void ZoomContent::OnScroll(engine::ui::PointerEventData& e) {
    Zoom(e.scrollDelta.y, scaleIncrement, e.position);
}

void ZoomContent::OnTick() {
    const int touches = engine::Input::touchCount();
    // Keeps the scroll view from dragging the content during a pinch.
    if (scrollRect) scrollRect->SetEnabled(touches != 2);
    if (touches != 2) return;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
    midPoint = (a.position + b.position) * 0.5f;
    curDist = a.position - b.position;
    prevDist = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
    const float d = curDist.Length() - prevDist.Length();
    // Changes of one unit or less are ignored as jitter. Fingers going from 100 to 110 apart give
    // d = 10, and at 0.1 and a 0.02 second frame the step is 0.02.
    if (std::fabs(d) > 1) Zoom(d, d * pinchIncrement * engine::Time::delta(), midPoint);
}

}  // namespace dusk
