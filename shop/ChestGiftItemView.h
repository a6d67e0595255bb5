#pragma once
// One currency amount of the gift family: a label that shows the amount it was given.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class ChestGiftItemView : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Nether;
    engine::Ref<engine::SceneObject> Container;
    engine::Ref<engine::ui::Label> AmountTMP;
    double Amount = 0;

    void SetAmount(double amount);
};

}  // namespace dusk
