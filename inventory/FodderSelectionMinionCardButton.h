#pragma once
// A card tile of the fodder selection popup: its toggle keeps a reserved card (amount 1) or
// releases it (amount 0), saving the inventory.
#include "inventory/MinionCardButton.h"

namespace dusk {

namespace engine::ui {
class Toggle;
}

class FodderSelectionMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<engine::ui::Toggle> toggle;  // on this object

    void PressedToggle(bool value);
    void OnSlotUpdate() override;
    void OnCreate() override;
};

}  // namespace dusk
