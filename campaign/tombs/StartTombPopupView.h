#pragma once
// The start-level popup of a tomb: it first switches to the selected faction's tomb team,
// lists that faction's cards not yet in it (a card tapped there joins the team), and hands the
// team to the tombs.
#include "campaign/StartLevelPopupView.h"
#include "engine/Ref.h"

namespace dusk {

class BagView;
class InventoryPooledDataProvider;
enum class RaceType : int32_t;

class StartTombPopupView : public StartLevelPopupView {
  public:
    engine::Ref<InventoryPooledDataProvider> list;
    engine::Ref<BagView> teamView;
    BagObject* ZombieTeam = nullptr;  // assets, one tomb team per faction
    BagObject* SkeletonTeam = nullptr;
    BagObject* VampiricTeam = nullptr;
    BagObject* EtherealTeam = nullptr;

    // std::invalid_argument while the selected faction is none of the four.
    void ShowPopup(ViewModel viewModel) override;
    // The faction's tomb team; null for a race outside the four.
    BagObject* TombTeam(RaceType faction) const;
};

}  // namespace dusk
