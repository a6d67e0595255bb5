#pragma once
// A bag badge on a tab: dark while its own toggle is on (the tab's content is in view).
#include "engine/Ref.h"
#include "inventory/BagNotificationView.h"

namespace dusk {

namespace engine::ui {
class Toggle;
}

class BagToggleNotificationView : public BagNotificationView {
  public:
    engine::Ref<engine::ui::Toggle> toggle;

    bool ShouldNotify() const override;
    void ToggleChanged(bool isOn);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
