#pragma once
// A card cell of the minion selection popup: its toggle joins the popup's group, only one is on,
// and a cell shown again starts off. A pooled cell handed another card shows whether that card is
// the popup's choice, so the choice stays with the card while the list scrolls.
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
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dusk
