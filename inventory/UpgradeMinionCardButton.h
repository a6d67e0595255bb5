#pragma once
// A requirement card of a minion or necromancer upgrade: counts the chosen fodder of its rank
// (and minion type, unless it takes any), is full when that count reaches the card's amount, and
// hands presses to the armory. For the necromancer it shows the chosen fodder's card.
#include "inventory/MinionCardButton.h"

namespace dusk {

class ArmoryView;
class BagObject;

class UpgradeMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<BagObject> FodderBag;
    bool IsNecromancer = false;  // set each frame by the necromancer view
    int count = 0;
    engine::Ref<ArmoryView> armoryView;  // found among the parents

    bool IsMaxed() const;
    void TriggerButtonPress() { PressedButton(); }
    void PressedButton() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
