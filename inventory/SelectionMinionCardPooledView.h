#pragma once
// A card cell of the minion selection popup: its toggle joins the popup's group, only one is on,
// and a cell shown again starts off.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

namespace engine::ui {
class Toggle;
}
class MinionSelectionPopupView;

class SelectionMinionCardPooledView : public MinionCardPooledView {
  public:
    engine::Ref<engine::ui::Toggle> toggle;       // on this object
    engine::Ref<MinionSelectionPopupView> popup;  // found among the parents

    void OnValueChanged(bool isOn);
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dusk
