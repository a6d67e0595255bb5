#pragma once
// The inventory screen's root: a layer over the pages holding the popups the item tiles and
// rows open, found on its first frame by their child names when unset. Its result popup shows
// while the minion reward bag holds cards to show, so it comes back until they are taken; cards
// a full cards bag refused wait there without it, and the bag-size question is asked instead.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/MinionSelectionPopupView.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"

namespace dusk {

class OddsPopupView;

class InventoryView : public engine::Behaviour {
  public:
    engine::Ref<InventoryInfoPopupView> InfoPopupView;
    engine::Ref<dusk::ConsumablePopupView> ConsumablePopupView;
    engine::Ref<dusk::SummonPopupView> SummonPopupView;
    engine::Ref<dusk::ChestPopupView> ChestPopupView;
    engine::Ref<dusk::MinionSelectionPopupView> MinionSelectionPopupView;
    engine::Ref<OddsPopupView> SummonOddsPopupView;
    engine::Ref<OddsPopupView> ChestOddsPopupView;
    engine::Ref<dusk::RewardPopupView> RewardPopupView;
    // The bag screen the Bag buttons open; the bag-size answer closes it.
    engine::Ref<engine::SceneObject> Screen;

    void OnStart() override;
    void OnTick() override;

  private:
    bool shownLastFrame_ = false;
};

}  // namespace dusk
