#include "engine/ui/ScrollView.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

RectTransform& ScrollView::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return RectOf(object());
}

Rect ScrollView::viewBounds() const { return viewRect().rect(); }

Rect ScrollView::contentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    Vec3 w[4];
    c->GetWorldCorners(w);
    const Transform& vt = viewRect().transform();
    Vec2 a = vt.InverseTransformPoint(w[0]).xy(), b = vt.InverseTransformPoint(w[2]).xy();
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                        std::max(a.y, b.y));
}

Vec2 ScrollView::normalizedPosition() const {
    Rect v = viewBounds(), c = contentBounds();
    auto axis = [](float vMin, float cMin, float vSize, float cSize) {
        float hidden = cSize - vSize;
        if (hidden <= 0) return vMin > cMin + 0.001f ? 1.0f : 0.0f;
        return (vMin - cMin) / hidden;
    };
    return {axis(v.x, c.x, v.width, c.width), axis(v.y, c.y, v.height, c.height)};
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    // The content's parent space is the viewport's in a normal setup; convert through scale.
    Vec3 s = c->transform().parent() ? c->transform().parent()->lossyScale() : Vec3{1, 1, 1};
    Vec3 vs = viewRect().transform().lossyScale();
    Vec2 k{s.x != 0 ? vs.x / s.x : 1, s.y != 0 ? vs.y / s.y : 1};
    c->SetAnchoredPosition(c->anchoredPosition() + Vec2{delta.x * k.x, delta.y * k.y});
}

void ScrollView::SetAxis(int axis, float value) {
    Rect v = viewBounds(), c = contentBounds();
    float vMin = axis == 0 ? v.x : v.y, cMin = axis == 0 ? c.x : c.y;
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    if (movementType == MovementType::Clamped) value = Clamp01(value);
    float desired = vMin - value * std::max(hidden, 0.0f);
    Vec2 d{};
    (axis == 0 ? d.x : d.y) = desired - cMin;
    MoveContent(d);
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollView::ClampContent() {
    if (movementType != MovementType::Clamped || !content) return;
    Rect v = viewBounds(), c = contentBounds();
    Vec2 d{};
    for (int axis = 0; axis < 2; ++axis) {
        float vMin = axis == 0 ? v.x : v.y, vMax = axis == 0 ? v.xMax() : v.yMax();
        float cMin = axis == 0 ? c.x : c.y, cMax = axis == 0 ? c.xMax() : c.yMax();
        float off = 0;
        if (cMax - cMin <= vMax - vMin) {
            // Smaller than the view: rests at the left, or at the top.
            off = axis == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            off = vMin - cMin;
        } else if (cMax < vMax) {
            off = vMax - cMax;
        }
        if (std::fabs(off) > 1e-4f) {
            (axis == 0 ? d.x : d.y) = off;
            (axis == 0 ? velocity.x : velocity.y) = 0;
        }
    }
    if (d.x != 0 || d.y != 0) MoveContent(d);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity = {};
    viewRect().ScreenPointToLocal(e.pressPosition, dragStartLocal_);
    dragStartContent_ = content->anchoredPosition();
    lastContent_ = dragStartContent_;
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vec2 local;
    if (!viewRect().ScreenPointToLocal(e.position, local)) return;
    Vec2 delta = local - dragStartLocal_;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->SetAnchoredPosition(dragStartContent_);
    MoveContent(delta);
    ClampContent();
}

void ScrollView::OnEndDrag(PointerEventData& /*e*/) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    Vec2 d = e.scrollDelta;
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    // Wheel up shows what lies above: the content moves down.
    MoveContent({d.x * scrollSensitivity, -d.y * scrollSensitivity});
    ClampContent();
}

void ScrollView::OnCreate() {
    RectOf(object());
    UiSystem::EnsureInstalled();
    EventSystem::EnsureInstalled();
}

void ScrollView::OnLateTick() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDelta();
    Vec2 pos = c->anchoredPosition();
    if (dragging_) {
        if (dt > 0) velocity = Lerp(velocity, (pos - lastContent_) / dt, Clamp01(dt * 10));
    } else if (inertia && (velocity.x != 0 || velocity.y != 0) && dt > 0) {
        MoveContent(velocity * dt);
        velocity *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity.x) < 1) velocity.x = 0;
        if (std::fabs(velocity.y) < 1) velocity.y = 0;
    } else if (!inertia) {
        velocity = {};
    }
    if (!dragging_) ClampContent();
    lastContent_ = c->anchoredPosition();
    Vec2 n = normalizedPosition();
    if (hasLastValue_ &&
        (std::fabs(n.x - lastValue_.x) > 1e-5f || std::fabs(n.y - lastValue_.y) > 1e-5f))
        onValueChanged.Raise(n);
    lastValue_ = n;
    hasLastValue_ = true;
}

}  // namespace dusk::engine::ui
