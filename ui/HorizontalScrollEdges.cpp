#include "ui/HorizontalScrollEdges.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void HorizontalScrollEdges::OnCreate() { rectTransform = &engine::ui::RectOf(object()); }

void HorizontalScrollEdges::OnStart() { StartRoutine(ToLeftEnd()); }

// A frame later, once the list's layout has given the content its width.
engine::Routine<> HorizontalScrollEdges::ToLeftEnd() {
    co_await engine::NextFrame();
    if (engine::ui::RectTransform* rt = rectTransform.get())
        rt->SetAnchoredPosition({0.5f * rt->size().x, 0});
}

void HorizontalScrollEdges::OnTick() {
    engine::ui::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    const float x = rt->anchoredPosition().x;
    const float half = 0.5f * rt->size().x;
    if (Left) Left->SetActive(x < half);
    if (Right) Right->SetActive(x > -half);
}

}  // namespace dusk
