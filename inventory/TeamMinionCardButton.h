#pragma once
// A card tile of a team-picking list: a press picks the card into the list provider's ignored
// bag (the team) or takes it out again; one card per definition can be picked.
#include "inventory/MinionCardButton.h"

namespace dusk {

class InventoryPooledDataProvider;

class TeamMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<InventoryPooledDataProvider> provider;  // found among the parents

    // In the team, or no card of its definition is.
    bool Pressable() const;
    void PressedButton() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
