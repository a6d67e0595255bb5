#pragma once
// A card tile of a one-of-many choice: its toggle joins the toggle group among its parents.
#include "inventory/MinionCardButton.h"

namespace dusk {

class SelectionMinionCardButton : public MinionCardButton {
  public:
    void OnCreate() override;
};

}  // namespace dusk
