#pragma once
// Zooms the content it sits on: the wheel (or a pinch; Ctrl with the wheel pinches on the
// desktop) about the pointer, one whole step at a time between the two limits.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"

namespace dusk::engine::ui {
class RectTransform;
class ScrollView;
}  // namespace dusk::engine::ui

namespace dusk {

class ZoomContent : public engine::Behaviour, public engine::ui::IScrollHandler {
  public:
    float minimumScale = 0.5f;
    float initialScale = 1;
    float maximumScale = 1;
    float scaleIncrement = 0.1f;
    float pinchIncrement = 0.1f;
    engine::Ref<engine::ui::ScrollView> scrollRect;

    engine::Vec3 _scale;
    engine::Ref<engine::ui::RectTransform> _thisTransform;
    engine::Vec2 midPoint, curDist, prevDist;

    // A step in (delta above 0) or out about the screen point `midPoint`; nothing past a limit.
    void Zoom(float delta, float increment, engine::Vec2 midPoint);
    void OnScroll(engine::ui::PointerEventData& e) override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
