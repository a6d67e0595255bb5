#pragma once
// What item faces share wherever they are drawn (tiles, list cells, reward views): rank pips in
// rows of five and the rarity colours.
#include <optional>

#include "engine/Math.h"
#include "inventory/ItemRarity.h"

namespace dusk {

namespace engine {
class SceneObject;
}

struct RarityColors {
    engine::Color Uncommon = engine::Color::FromBytes(89, 202, 97);
    engine::Color Rare = engine::Color::FromBytes(83, 111, 241);
    engine::Color Epic = engine::Color::FromBytes(184, 63, 221);
    engine::Color Legendary = engine::Color::FromBytes(250, 187, 18);

    // White for Common, the rarity's colour for the other four, none outside the five.
    std::optional<engine::Color> Of(ItemRarity rarity) const;
};

class ItemFaceStyle {
  public:
    ItemFaceStyle() = delete;
    // Hides every row under `ranks` and every pip in it, then shows row (rank - 1) / 5 and its
    // pips 0 to (rank - 1) mod 5. A rank below 1, or past the rows there are, shows none.
    static void ShowRankPips(engine::SceneObject* ranks, int rank);
};

}  // namespace dusk
