#include "inventory/RewardPopupView.h"

#include "engine/SceneObject.h"

namespace dusk {

void RewardPopupView::Tick() {
    tickTime = TickTime;
    ++tickCount;
    object().SetActive(true);
}

}  // namespace dusk
