/*
 * Sets up rects, images, canvases and scroll views from code and hands back a reference, so the
 * caller can go on adjusting the result. Child goes through Place, which pins a rect to one point.
 * ScrollColumn sets its rects itself, because they stretch with their parent.
 */
#include "ui/LayoutHelpers.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

engine::ui::RectTransform& LayoutHelpers::Place(engine::SceneObject& object, engine::Vec2 anchor,
                                                engine::Vec2 position, engine::Vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectOf(object);
    // With both anchor corners at one point the rect does not stretch with its parent, so
    // sizeDelta is the size itself: {200, 80} gives 200 by 80.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return rt;
}

engine::SceneObject& LayoutHelpers::Child(engine::SceneObject& parent, const std::string& name,
                                          engine::Vec2 anchor, engine::Vec2 position,
                                          engine::Vec2 size) {
    engine::SceneObject& o = parent.CreateChild(name);
    Place(o, anchor, position, size);
    return o;
}

engine::ui::Image& LayoutHelpers::AddImage(engine::SceneObject& object, const std::string& sprite,
                                           engine::Color color, bool raycast) {
    auto& image = object.AddComponent<engine::ui::Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.color = color;
    // Without a sprite there is no aspect to keep, and the plain rectangle fills its rect.
    image.preserveAspect = !sprite.empty();
    image.raycastTarget = raycast;
    return image;
}

engine::SceneObject& LayoutHelpers::AddCanvas(engine::SceneObject& object, int sortingOrder) {
    object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::ui::GraphicRaycaster>();
    return object;
}

engine::ui::RectTransform& LayoutHelpers::ScrollColumn(engine::SceneObject& parent, float spacing) {
    engine::SceneObject& viewport = parent.CreateChild("Viewport");
    engine::ui::RectOf(viewport).Stretch();
    auto& back = viewport.AddComponent<engine::ui::Image>();
    // The image is invisible but takes raycasts, so a drag that starts between two rows still has
    // something to hit.
    back.color = engine::Color::Clear();
    back.raycastTarget = true;
    viewport.AddComponent<engine::ui::RectMask>();
    engine::SceneObject& content = viewport.CreateChild("Content");
    auto& crt = engine::ui::RectOf(content);
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top as well, it grows downward and added rows leave the first one in place.
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, 0};
    auto& layout = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::TextAlign::Top;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    // The height starts at 0 and follows the rows' preferred heights plus the spacing, which gives
    // the scroll view its range.
    content.AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
        engine::ui::FitMode::PreferredSize;
    auto& scroll = viewport.AddComponent<engine::ui::ScrollView>();
    scroll.content = &crt;
    scroll.vertical = true;
    scroll.horizontal = false;
    return crt;
}

}  // namespace dusk
