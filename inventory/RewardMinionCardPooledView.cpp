#include "inventory/RewardMinionCardPooledView.h"

#include "inventory/MinionCardButton.h"

namespace dusk {

void RewardMinionCardPooledView::Setup(std::shared_ptr<BagSlot> value) {
    slot = std::move(value);
    ShowSlot(*this, slot.get(), label.get());
}

}  // namespace dusk
