#pragma once
// Makes room for a panel that grows from a screen edge (the safe-area bar): moves, and with
// Height also shrinks, this element by the panel's half height and position.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class SafePaddingStretch : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> Target;
    bool Reverse = false;
    bool Height = true;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Vec2 pos;
    engine::Vec2 size;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
