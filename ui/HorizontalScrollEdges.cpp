#include "ui/HorizontalScrollEdges.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void HorizontalScrollEdges::OnCreate() { rectTransform = &engine::ui::RectOf(object()); }

void HorizontalScrollEdges::OnStart() { StartRoutine(ToLeftEnd()); }

// A frame later, once the list's layout has given the content its width.
engine::Routine<> HorizontalScrollEdges::ToLeftEnd() {
    co_await engine::NextFrame();
    if (engine::ui::RectTransform* rt = rectTransform.get()) {
        rt->SetAnchoredPosition({0.5f * rt->size().x, 0});
        placedWidth_ = rt->size().x;
    }
}

void HorizontalScrollEdges::OnTick() {
    engine::ui::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    // A list refilled to another width grows from its centre: its left end is put in view
    // again, as at the start.
    if (placedWidth_ >= 0 && std::abs(rt->size().x - placedWidth_) > 0.5f) {
        rt->SetAnchoredPosition({0.5f * rt->size().x, 0});
        placedWidth_ = rt->size().x;
    }
    const float x = rt->anchoredPosition().x;
    const float half = 0.5f * rt->size().x;
    // The content scrolls in its parent, from whose left edge it is placed. An edge shows where
    // content lies beyond the view, so a list that fits shows neither; without a parent the
    // view is taken as a line at that edge.
    const engine::ui::RectTransform* view = rt->parentRect();
    const float width = view ? view->size().x : 0;
    const bool hides = 2 * half > width + 0.5f;
    if (Left) Left->SetActive(hides && x < half);
    if (Right) Right->SetActive(hides && x + half > width + 0.5f);
}

}  // namespace dusk
