#pragma once
// The battlefield's touch surface: follows one finger from press to release and tells whether
// it is still over the field.
#include "battle/flow/ITouchArea.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"

namespace dusk::engine {
class Camera;
}

namespace dusk::battle {

class TouchArea : public engine::Behaviour,
                  public ITouchArea,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IDragHandler {
  public:
    engine::Ref<engine::Camera> _cam;  // the main camera when not set

    bool Touching() const override { return touching_; }
    engine::Vec2 Position() const override { return position_; }
    bool IsValid() const override { return valid_; }
    // The camera's world point of Position at depth 0.
    engine::Vec3 WorldPosition() const override;
    // The camera's world point of a screen point at depth 0.
    engine::Vec3 WorldPoint(engine::Vec2 screen) const;
    // Whether the screen point lies over this area's object.
    bool Contains(engine::Vec2 screen) const;
    engine::Event<ITouchArea*, engine::ui::PointerEventData*>& PointerDown() override {
        return pointerDown_;
    }
    engine::Event<ITouchArea*, engine::ui::PointerEventData*>& PointerUp() override {
        return pointerUp_;
    }

    void OnCreate() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;

  private:
    bool touching_ = false;
    bool valid_ = false;
    engine::Vec2 position_{};
    engine::Event<ITouchArea*, engine::ui::PointerEventData*> pointerDown_, pointerUp_;
};

}  // namespace dusk::battle
