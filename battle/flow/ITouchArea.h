#pragma once
// The battlefield's touch surface: where the finger is and whether it is still on the field.
#include "engine/Event.h"
#include "engine/Math.h"

namespace dusk::engine::ui {
struct PointerEventData;
}

namespace dusk::battle {

class ITouchArea {
  public:
    virtual ~ITouchArea() = default;
    virtual bool Touching() const = 0;
    virtual engine::Vec2 Position() const = 0;  // screen point
    virtual bool IsValid() const = 0;           // the finger is over the area
    virtual engine::Vec3 WorldPosition() const = 0;
    virtual engine::Event<ITouchArea*, engine::ui::PointerEventData*>& PointerDown() = 0;
    virtual engine::Event<ITouchArea*, engine::ui::PointerEventData*>& PointerUp() = 0;
};

}  // namespace dusk::battle
