#pragma once
// Stand-in for the inventory screen until it is built: it only holds the result popup that
// chest openings tick and the item popups its tiles open.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/MinionSelectionPopupView.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"

namespace dusk {

class InventoryView : public engine::Behaviour {
  public:
    engine::Ref<dusk::RewardPopupView> RewardPopupView;
    engine::Ref<dusk::ChestPopupView> ChestPopupView;
    engine::Ref<dusk::MinionSelectionPopupView> MinionSelectionPopupView;
    engine::Ref<dusk::SummonPopupView> SummonPopupView;
    engine::Ref<dusk::ConsumablePopupView> ConsumablePopupView;
    engine::Ref<dusk::InventoryInfoPopupView> InventoryInfoPopupView;
};

}  // namespace dusk
