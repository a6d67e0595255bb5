#include "ui/ResetScrollRect.h"

#include "engine/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

void ResetScrollRect::OnCreate() { _scrollRect = object().GetComponent<engine::ui::ScrollView>(); }

void ResetScrollRect::OnEnable() {
    if (WhenEnabled) Reset();
}

void ResetScrollRect::OnDisable() {
    if (WhenDisabled) Reset();
}

void ResetScrollRect::Reset() {
    engine::ui::ScrollView* view = _scrollRect.get();
    if (!view || !view->content) return;
    const engine::Vec2 p = view->normalizedPosition();
    view->SetNormalizedPosition({view->horizontal ? 0 : p.x, view->vertical ? 1 : p.y});
}

}  // namespace dusk
