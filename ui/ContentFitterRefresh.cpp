/*
 * Rebuilds the layouts in this object's active rect tree at once, children before parents, so that
 * a parent is laid out from children that are already up to date.
 */
#include "ui/ContentFitterRefresh.h"

#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void ContentFitterRefresh::RefreshContentFitters() {
    RefreshContentFitter(engine::ui::RectOf(object()));
}

void ContentFitterRefresh::RefreshContentFitter(engine::ui::RectTransform& transform) {
    // An inactive object ends the descent, so its children are skipped as well.
    if (!transform.object().activeSelf()) return;
    for (const auto& slot : transform.childRects())
        if (slot.rect) RefreshContentFitter(*slot.rect);
    if (transform.layoutGroup || transform.selfController)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(transform);
}

}  // namespace dusk
