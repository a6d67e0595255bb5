#pragma once
// The balance of an item-held currency (hearts, coffins, tomes ...) on the label of its object;
// empty while hidden.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Label;
}

class MiscBagCurrencyLabel : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Hearts;
    bool Format = false;  // the big-number format instead of a plain integer

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::ui::Label> label_;
};

}  // namespace dusk
