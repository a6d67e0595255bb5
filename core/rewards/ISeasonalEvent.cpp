#include "core/rewards/ISeasonalEvent.h"

namespace dusk {

namespace {
// Set during static initialisation, so they need no dynamic initialiser of their own. A process
// reset keeps them: the events hold no state here, they only forward to their controllers.
constinit ISeasonalEvent* halloween = nullptr;
constinit ISeasonalEvent* christmas = nullptr;
}  // namespace

ISeasonalEvent* ISeasonalEvent::Halloween() { return halloween; }
ISeasonalEvent* ISeasonalEvent::Christmas() { return christmas; }
ISeasonalEvent* ISeasonalEvent::Of(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Pumpkins:
            return halloween;
        case CurrencyType::Cookies:
            return christmas;
        default:
            return nullptr;
    }
}
void ISeasonalEvent::RegisterHalloween(ISeasonalEvent* event) { halloween = event; }
void ISeasonalEvent::RegisterChristmas(ISeasonalEvent* event) { christmas = event; }

}  // namespace dusk
