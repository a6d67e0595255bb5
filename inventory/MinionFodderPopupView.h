#pragma once
// The popup in which the player picks the necromancer's fodder: it holds the requirement card it
// was opened for, which its fodder tiles and cells read, and the fodder bag they fill.
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "ui/Popup.h"

namespace dusk {

class UpgradeMinionCardButton;

class MinionFodderPopupView : public Popup {
  public:
    engine::Ref<UpgradeMinionCardButton> Source;
    engine::Ref<BagObject> bagObject;

    // Gives back every picked card.
    void Cancel() {
        if (BagObject* bag = bagObject.get()) bag->Clear();
    }
    void OnDisable() override {
        Popup::OnDisable();
        Source = nullptr;
    }
};

}  // namespace dusk
