#pragma once
// Edge indicators of a horizontal list (on its content): each shows while more lies beyond
// its side. The list starts at its left end one frame after start.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class HorizontalScrollEdges : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Left;
    engine::Ref<engine::SceneObject> Right;
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    engine::Routine<> ToLeftEnd();
    float placedWidth_ = -1;  // the width the left end was last put in view at; -1 before
};

}  // namespace dusk
