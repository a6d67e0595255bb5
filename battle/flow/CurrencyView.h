#pragma once
// One reward line of the victory screen: the currency's icon and the amount.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {
class AutoCurrencyImage;
struct CurrencyDouble;
}  // namespace dusk

namespace dusk::engine::ui {
class Label;
}

namespace dusk::battle {

class CurrencyView : public engine::Behaviour {
  public:
    engine::Ref<dusk::AutoCurrencyImage> AutoCurrencyImage;
    engine::Ref<engine::ui::Label> amountTMP;

    void Setup(const CurrencyDouble& d);
};

}  // namespace dusk::battle
