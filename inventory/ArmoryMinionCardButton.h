#pragma once
// A card tile of the armory's collection: a press opens the card's upgrade view with the bag of
// the bag view it sits in.
#include "inventory/MinionCardButton.h"

namespace dusk {

class ArmoryView;
class BagView;

class ArmoryMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<ArmoryView> armoryView;  // found among the parents
    engine::Ref<BagView> bagView;        // found among the parents

    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
