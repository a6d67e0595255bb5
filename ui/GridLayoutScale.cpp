#include "ui/GridLayoutScale.h"

#include "engine/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void GridLayoutScale::OnEnable() {
    gridLayoutGroup = object().GetComponent<engine::ui::GridLayoutGroup>();
}

void GridLayoutScale::OnTick() {
    engine::ui::GridLayoutGroup* grid = gridLayoutGroup.get();
    engine::ui::RectTransform& rt = engine::ui::RectOf(object());
    engine::ui::RectTransform* parent = rt.parentRect();
    if (!grid || !parent) return;
    const engine::Vec2 size = parent->size();
    grid->cellSize = size;
    if (size.x == prevWidth) return;
    rt.SetAnchoredPosition({-0.5f * size.x * static_cast<float>(object().childCount()), 0});
    prevWidth = size.x;
}

}  // namespace dusk
