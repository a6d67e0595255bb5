#pragma once
// Arrows beside a horizontal scroll view: the right one shows while the list can move right;
// the left one keeps its editor state until the list has moved once.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class ScrollView;
}

namespace dusk {

class ScrollRectArrows : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Left;
    engine::Ref<engine::SceneObject> Right;
    bool initialized = false;
    engine::Ref<engine::ui::ScrollView> scrollRect;

    void OnValueChanged(engine::Vec2 position);

    void OnCreate() override;
    void OnTick() override;
    void OnDestroy() override;
};

}  // namespace dusk
