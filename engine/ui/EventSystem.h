#pragma once
// Pointer events for the UI. Each frame the event system replays the frame's pointer input
// against the UI pass: a press goes to the topmost tap target under the pointer and bubbles
// up to the first object with a handler for that event; release, click, drag and scroll
// follow the same rule. A drag that starts on a press target that cannot drag hands the
// gesture to the nearest drag handler above it and cancels the click.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {

struct PointerEventData {
    int pointerId = 0;
    int button = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<SceneObject> pointerPress;  // the object whose handler took the press
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> rawPress;  // the object hit by the press
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*e*/) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& /*e*/) {}
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

class EventSystem {
  public:
    // Replays this frame's pointer input (the pointer step calls it after the input step).
    static void Process();
    // Objects under a screen point, topmost first.
    static std::vector<SceneObject*> ObjectsUnderPointer(Vec2 screenPoint);
    static bool IsPointerOverUI(Vec2 screenPoint);
    static bool IsPointerOverUI();
    // The first object, from `start` up, with a live handler of type T.
    template <class T>
    static T* FindHandler(SceneObject* start, SceneObject** owner = nullptr);

    static float dragThreshold;  // points the pointer moves before a drag starts
    static void SetEnabled(bool enabled);
    static bool enabled();
    static void EnsureInstalled();
};

template <class T>
T* EventSystem::FindHandler(SceneObject* o, SceneObject** owner) {
    for (; o; o = o->parent()) {
        if (!o->activeInTree()) continue;
        for (auto& c : o->components()) {
            if (c->destroyRequested()) continue;
            if (auto* h = dynamic_cast<T*>(c.get())) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (b && !b->isActiveAndEnabled()) continue;
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

}  // namespace dusk::engine::ui
