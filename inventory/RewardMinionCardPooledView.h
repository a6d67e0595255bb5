#pragma once
// Stand-in for the reward card view until the inventory screens build it: it shows a bag slot
// (its card's level) or, without one, hides.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class BagSlot;

class RewardMinionCardPooledView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> label;
    std::shared_ptr<BagSlot> slot;

    void Setup(std::shared_ptr<BagSlot> value);
};

}  // namespace dusk
