#pragma once
// Stand-in for the minion card button until the inventory screens build it: it shows a bag
// slot (its card's level) or, without one, hides.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class BagSlot;

// Shows `slot` on `view` (its card's level in `label`), or hides `view` without one.
void ShowSlot(engine::Behaviour& view, const BagSlot* slot, engine::ui::Label* label);

class MinionCardButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> label;
    std::shared_ptr<BagSlot> slot;

    void Setup(std::shared_ptr<BagSlot> value);
};

}  // namespace dusk
