/*
 * Turns a rarity into a tint and a rank into lit pips, keeping no state between calls.
 */
#include "ui/ItemFaceStyle.h"

#include "engine/SceneObject.h"

namespace dusk {

std::optional<engine::Color> RarityColors::Of(ItemRarity rarity) const {
    switch (rarity) {
        case ItemRarity::Common:
            return engine::Color::White();
        case ItemRarity::Uncommon:
            return Uncommon;
        case ItemRarity::Rare:
            return Rare;
        case ItemRarity::Epic:
            return Epic;
        case ItemRarity::Legendary:
            return Legendary;
        default:
            return std::nullopt;
    }
}

void ItemFaceStyle::ShowRankPips(engine::SceneObject* ranks, int rank) {
    if (!ranks) return;
    const auto rows = ranks->children();
    for (const auto& row : rows) {
        // The hiding comes before the rank test, so a reused face loses its old pips even at rank
        // 0.
        row->SetActive(false);
        for (const auto& pip : row->children()) pip->SetActive(false);
    }
    if (rank < 1) return;
    // Rank 7 gives row 6 / 5 = 1 and last pip 6 % 5 = 1, so two pips light in the second row; rank
    // 5 still fills row 0.
    const size_t r = static_cast<size_t>((rank - 1) / 5);
    if (r >= rows.size()) return;
    engine::SceneObject& row = *rows[r];
    row.SetActive(true);
    const auto pips = row.children();
    for (size_t p = 0; p <= static_cast<size_t>((rank - 1) % 5) && p < pips.size(); ++p)
        pips[p]->SetActive(true);
}

}  // namespace dusk
