#include "ui/ParallaxScrollingUIElement.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace dusk {

void ParallaxScrollingUIElement::OnTick() {
    engine::ui::RectTransform* parent = parentRect.get();
    engine::ui::RectTransform* child = childRect.get();
    if (!parent || !child) return;
    const float x =
        std::clamp((parent->anchoredPosition().x - initialParentPosition.x) * parallaxSpeed,
                   minParallaxOffset.x, maxParallaxOffset.x);
    const float y =
        std::clamp(child->anchoredPosition().y, minParallaxOffset.y, maxParallaxOffset.y);
    child->SetAnchoredPosition({x, y});
}

}  // namespace dusk
