#pragma once
// A card in a chest's preview: "x3" under the card, and the chest's rarity colours over the
// card's own.
#include "core/types/ItemRarity.h"
#include "inventory/MinionCardButton.h"

namespace dusk {

class PreviewMinionChestButton : public MinionCardButton {
  public:
    engine::Ref<engine::ui::Label> Amount;
    ItemRarity Rarity = ItemRarity::Common;  // set by the chest popup

    void OnValidate() override;
    void OnTick() override;
};

}  // namespace dusk
