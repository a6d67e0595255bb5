/*
 * Runs the base fitter first and then cuts its result, since capping earlier would be overwritten.
 * Each pass caps both axes; a size within the limits is written back unchanged.
 */
#include "ui/ContentSizeFitterEx.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void ContentSizeFitterEx::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    Cap();
}

void ContentSizeFitterEx::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Cap();
}

void ContentSizeFitterEx::Cap() {
    engine::ui::RectTransform& rt = engine::ui::RectOf(object());
    const engine::Vec2 size = rt.size();
    rt.SetSizeWithCurrentAnchors(0, std::min(size.x, MaxWidth));
    rt.SetSizeWithCurrentAnchors(1, std::min(size.y, MaxHeight));
}

}  // namespace dusk
