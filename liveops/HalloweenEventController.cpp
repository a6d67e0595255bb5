#include "liveops/HalloweenEventController.h"

#include "core/rewards/ISeasonalEvent.h"

namespace dusk {

void HalloweenEventController::AddPumpkins(double amount, float delay) {
    AddToTotal(amount, delay);
}

double HalloweenEventController::Pumpkins() { return Total(); }

void HalloweenEventController::UnlockSkins() { UnlockEventSkins(WardrobeEventContext::Halloween); }

// Loot, bursts and the shop reach the event through this. It registers when the program starts
// and forwards to the statics above; they are defined here so that a program that reads the
// total or unlocks the skins links the registration too.
namespace {

class HalloweenEvent final : public ISeasonalEvent {
  public:
    HalloweenEvent() { RegisterHalloween(this); }
    void AddCurrency(double amount) override { HalloweenEventController::AddPumpkins(amount, 0); }
    void UnlockSkins() override { HalloweenEventController::UnlockSkins(); }
    void OnBundleBought(int index) override { HalloweenEventController::OnBundleBought(index); }
};

HalloweenEvent halloweenEvent;

}  // namespace

}  // namespace dusk
