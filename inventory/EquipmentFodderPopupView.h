#pragma once
// The popup that picks equipment fodder for a requirement tile; it forgets the tile when closed.
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk {

class UpgradeEquipmentButton;

class EquipmentFodderPopupView : public Popup {
  public:
    engine::Ref<UpgradeEquipmentButton> Source;

    void OnDisable() override {
        Popup::OnDisable();
        Source = nullptr;
    }
};

}  // namespace dusk
