#pragma once
// A seasonal event as the code below the live operations sees it: loot and currency bursts add
// to the event's currency total, and the shop's event products unlock the event's skins and
// note its bundles. The live operations register Halloween and Christmas when the program
// starts; an event nobody registered takes nothing.

#include "core/types/CurrencyType.h"

namespace dusk {

class ISeasonalEvent {
  public:
    virtual ~ISeasonalEvent() = default;
    // Adds `amount` to the event's currency total at once.
    virtual void AddCurrency(double amount) = 0;
    // Unlocks (and saves) every wardrobe skin of the event.
    virtual void UnlockSkins() = 0;
    // A bundle of the event bought in the shop (0 small, 1 big, 2 the largest).
    virtual void OnBundleBought(int index) = 0;

    // The event of the Pumpkins; null when none is registered.
    static ISeasonalEvent* Halloween();
    // The event of the Cookies; null when none is registered.
    static ISeasonalEvent* Christmas();
    // The event whose currency `currency` is (Pumpkins, Cookies); null for any other currency
    // or when the event is not registered.
    static ISeasonalEvent* Of(CurrencyType currency);
    static void RegisterHalloween(ISeasonalEvent* event);
    static void RegisterChristmas(ISeasonalEvent* event);
};

}  // namespace dusk
