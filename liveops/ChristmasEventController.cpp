#include "liveops/ChristmasEventController.h"

#include "core/rewards/ISeasonalEvent.h"

namespace dusk {

void ChristmasEventController::AddCookies(double amount, float delay) { AddToTotal(amount, delay); }

double ChristmasEventController::Cookies() { return Total(); }

void ChristmasEventController::UnlockSkins() { UnlockEventSkins(WardrobeEventContext::Christmas); }

// Loot, bursts and the shop reach the event through this. It registers when the program starts
// and forwards to the statics above; they are defined here so that a program that reads the
// total or unlocks the skins links the registration too.
namespace {

class ChristmasEvent final : public ISeasonalEvent {
  public:
    ChristmasEvent() { RegisterChristmas(this); }
    void AddCurrency(double amount) override { ChristmasEventController::AddCookies(amount, 0); }
    void UnlockSkins() override { ChristmasEventController::UnlockSkins(); }
    void OnBundleBought(int index) override { ChristmasEventController::OnBundleBought(index); }
};

ChristmasEvent christmasEvent;

}  // namespace

}  // namespace dusk
