#pragma once
// Stand-in for the inventory screen until it is built: it only holds the result popup that
// chest openings tick.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/RewardPopupView.h"

namespace dusk {

class InventoryView : public engine::Behaviour {
  public:
    engine::Ref<dusk::RewardPopupView> RewardPopupView;
};

}  // namespace dusk
