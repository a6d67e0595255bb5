#pragma once
// A card cell of the fodder popup's list: as the fodder tile, drawn once per entry.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

class BagObject;
class MinionFodderPopupView;

class FodderMinionCardView : public MinionCardPooledView {
  public:
    engine::Ref<BagObject> FodderBag;
    engine::Ref<engine::SceneObject> Selected;
    engine::Ref<MinionFodderPopupView> popup;  // found among the parents

    void PressedButton() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
