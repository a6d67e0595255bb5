#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

namespace dusk::engine::ui {

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t)));
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Raise(value_);
}

void Slider::FromPointer(Vec2 screen) {
    RectTransform& rt = RectOf(object());
    Vec2 local;
    if (!rt.ScreenPointToLocal(screen, local)) return;
    Rect r = rt.rect();
    bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::ApplyState() {
    Selectable::ApplyState();
    float t = normalizedValue();
    bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [&](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* f = fillRect.get()) {
        set(f->anchorMin, reverse ? 1 - t : 0);
        set(f->anchorMax, reverse ? 1 : t);
    }
    if (RectTransform* h = handleRect.get()) {
        set(h->anchorMin, reverse ? 1 - t : t);
        set(h->anchorMax, reverse ? 1 - t : t);
    }
}

}  // namespace dusk::engine::ui
