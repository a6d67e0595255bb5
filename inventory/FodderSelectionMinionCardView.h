#pragma once
// A card cell of the fodder selection popup's list: as the tile, drawn once per entry.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

namespace engine::ui {
class Toggle;
}

class FodderSelectionMinionCardView : public MinionCardPooledView {
  public:
    engine::Ref<engine::ui::Toggle> toggle;  // on this object

    void PressedToggle(bool value);
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnCreate() override;
};

}  // namespace dusk
