#pragma once
// The campaign map's guiding arrows: while the kingdom has stages left, an arrow above or
// below points to the next stage when it is scrolled out of view, and the map arrow scrolls
// the map to it when tapped.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
class ScrollView;
}  // namespace dusk::engine::ui

namespace dusk {

class FloatingUITween;

class MagneticCampaignMapArrow : public engine::Behaviour {
  public:
    enum class OutsideViewDirection : int32_t { None = 0, Below = 1, Above = 2 };
    struct ViewportStatus {
        bool outsideView = false;
        OutsideViewDirection direction = OutsideViewDirection::None;
    };

    int32_t kingdomIndex = 0;
    engine::Ref<engine::ui::RectTransform> aboveCheckRect;
    engine::Ref<engine::ui::RectTransform> belowCheckRect;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    float scrollSpeed = 0.5f;  // seconds a scroll takes
    engine::Ref<FloatingUITween> belowArrow;
    engine::Ref<FloatingUITween> aboveArrow;
    engine::Ref<FloatingUITween> mapArrow;

    void ArrowPressed();
    // Stage entries count from the bottom; a map with fewer than two entries does not scroll.
    void ScrollToIndex(int index);
    // A map whose content is no taller than its viewport does not scroll.
    void ScrollToNormalizedPosition(float normalizedPosition);
    ViewportStatus GetViewportStatus() const;
    // Where a rectangle lies against the viewport: outside only when wholly above or below.
    ViewportStatus StatusOf(const engine::ui::RectTransform& rect) const;

    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
