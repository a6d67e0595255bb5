#pragma once
// Pays currency the way collected currency is paid: flying to its counter, or at once when it
// cannot wait. The idle economy registers the one collector when the program starts.
#include "core/types/CurrencyType.h"

namespace dusk {

class ICurrencyCollector {
  public:
    virtual ~ICurrencyCollector() = default;
    virtual void AddCurrencyWithAnimation(CurrencyType type, double amount) = 0;

    // The registered collector; null when none is.
    static ICurrencyCollector* Registered();
    static void Register(ICurrencyCollector* collector);
};

}  // namespace dusk
