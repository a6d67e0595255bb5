#include "ui/LayoutHelpers.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

engine::ui::RectTransform& LayoutHelpers::Place(engine::SceneObject& object, engine::Vec2 anchor,
                                                engine::Vec2 position, engine::Vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectOf(object);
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
    image.preserveAspect = !sprite.empty();
    image.raycastTarget = raycast;
    return image;
}

engine::SceneObject& LayoutHelpers::AddCanvas(engine::SceneObject& object, int sortingOrder) {
    object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::ui::GraphicRaycaster>();
    return object;
}

}  // namespace dusk
