#pragma once
// The few layout steps every screen builder repeats: placing a rect by one anchor point, and
// making an object a canvas that takes pointer events.
#include <string>

#include "engine/Math.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class LayoutHelpers {
  public:
    // Anchors `object`'s rect at `anchor` (both corners), sizes it and sets its position from
    // that anchor.
    static engine::ui::RectTransform& Place(engine::SceneObject& object, engine::Vec2 anchor,
                                            engine::Vec2 position, engine::Vec2 size);
    // A new child of `parent` named `name`, placed as Place does.
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 position,
                                      engine::Vec2 size);
    // An image of `sprite` (none: a plain rectangle) tinted `color`, keeping the sprite's aspect;
    // it takes taps only with `raycast`.
    static engine::ui::Image& AddImage(engine::SceneObject& object, const std::string& sprite,
                                       engine::Color color, bool raycast = false);
    // Adds a canvas drawn at `sortingOrder` and its pointer raycaster; returns `object`.
    static engine::SceneObject& AddCanvas(engine::SceneObject& object, int sortingOrder);
    // A vertical scroll view filling `parent` ("Viewport", masked, taking drags) whose
    // "Content" grows with the rows stacked in it `spacing` apart; returns the content's rect.
    static engine::ui::RectTransform& ScrollColumn(engine::SceneObject& parent, float spacing);
};

}  // namespace dusk
