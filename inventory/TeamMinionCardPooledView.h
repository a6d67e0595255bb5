#pragma once
// A card cell of a team-picking list: pressable while the team has room and the card is not in
// it; a press picks it (or takes it out) and rebuilds the list, which then leaves it out.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

class InventoryPooledDataProvider;

class TeamMinionCardPooledView : public MinionCardPooledView {
  public:
    engine::Ref<InventoryPooledDataProvider> provider;  // found among the parents

    bool Pressable() const;
    void PressedButton() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
