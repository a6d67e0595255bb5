#pragma once
// Collapses a row to zero height, moving the rows below up as it goes, then removes it
// (unless DestroyOnComplete is off, when it stays with height 0).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine::ui {
class LayoutGroup;
}

namespace dusk {

class ScaleDownUI : public engine::Behaviour {
  public:
    float Time = 0.25f;
    engine::Ease EaseType = engine::Ease::OutQuad;
    bool DestroyOnComplete = true;
    engine::Ref<engine::ui::LayoutGroup> layoutGroup;  // the nearest at or above, at creation

    void OnCreate() override;
    void Init();
    void OnUpdate(engine::Vec2 size);
    void OnComplete();
};

}  // namespace dusk
