#pragma once
// Stretches the grid's cells to the parent's size (one page per cell) and, when the width
// changes, moves the grid so its cells sit centred around the parent.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class GridLayoutGroup;
}

namespace dusk {

class GridLayoutScale : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
    float prevWidth = 0;

    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
