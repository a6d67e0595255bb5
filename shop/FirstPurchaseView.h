#pragma once
// The first-purchase bonus badge: hides its object for good once the shop records the first
// purchase of its currency, since that bonus is never given again.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"

namespace dusk {

class FirstPurchaseView : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Blood;

    void OnTick() override;
};

}  // namespace dusk
