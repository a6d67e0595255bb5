#include "ui/ScrollRectArrows.h"

#include "engine/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

void ScrollRectArrows::OnValueChanged(engine::Vec2 /*position*/) { initialized = true; }

void ScrollRectArrows::OnCreate() {
    scrollRect = object().GetComponent<engine::ui::ScrollView>();
    if (scrollRect) scrollRect->onValueChanged.Add(this, &ScrollRectArrows::OnValueChanged);
}

void ScrollRectArrows::OnTick() {
    engine::ui::ScrollView* view = scrollRect.get();
    if (!view) return;
    const float x = view->horizontalNormalizedPosition();
    // A list that fits its view has nowhere to lead: neither arrow shows.
    const bool scrolls = view->contentBounds().width > view->viewBounds().width + 0.5f;
    if (initialized && Left) Left->SetActive(scrolls && x > 0);
    if (Right) Right->SetActive(scrolls && x < 1);
}

void ScrollRectArrows::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged.Remove(this, &ScrollRectArrows::OnValueChanged);
}

}  // namespace dusk
