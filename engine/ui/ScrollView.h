#pragma once
// A scroll view: its content moves inside the viewport by dragging, the wheel or code.
// Normalized positions run 0..1 per axis (0 is the left end and the bottom). Value changes
// are raised once a frame, for drags and programmatic moves alike.
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventSystem.h"

namespace dusk::engine::ui {

class RectTransform;

enum class MovementType : uint8_t { Unrestricted, Clamped };

class ScrollView : public Behaviour, public IDragHandler, public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 30;     // points per wheel line
    Vec2 velocity;
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    RectTransform& viewRect() const;
    // Viewport and content rectangles in the viewport's local space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnCreate() override;
    void OnLateTick() override;

  private:
    void SetAxis(int axis, float v);
    void MoveContent(Vec2 delta);
    void ClampContent();
    bool dragging_ = false;
    Vec2 dragStartLocal_, dragStartContent_, lastContent_;
    Vec2 lastValue_;
    bool hasLastValue_ = false;
};

}  // namespace dusk::engine::ui
