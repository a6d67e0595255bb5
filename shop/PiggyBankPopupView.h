#pragma once
// The piggy bank's popup, as far as buying it needs: the jar's Blood against its capacity, the
// level, and the store entry that buys it, pressable only while the jar can be sold.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class PiggyBankPopupView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> AmountText;
    engine::Ref<engine::ui::Label> LevelText;
    engine::Ref<engine::ui::Button> BuyButton;

    void OnTick() override;
};

}  // namespace dusk
