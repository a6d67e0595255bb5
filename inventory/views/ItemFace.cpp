/*
 * Draws the parts that several item pictures share, working on widgets and sprite tables the
 * callers hand in. The showing methods first hide the icons or pips and then switch on what
 * applies, so a reused tile keeps none from its former item. Missing data leads to a fallback
 * sprite, a race of All or fewer pips instead of a failure. Several of these cases are reported
 * through WarnOnce, whose set of seen texts is the only state kept between calls.
 */
#include "inventory/views/ItemFace.h"

#include <algorithm>
#include <set>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/util/ArrayIndex2D.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionBaseValuesReference.h"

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
    }
    return std::nullopt;
}

void ItemFace::WarnOnce(const std::string& text) {
    static engine::ProcessValue<std::set<std::string>> seen;
    // insert reports true only for a text not yet in the set, so a tile redrawn many times logs a
    // problem once. Texts that differ, such as by rank, count separately.
    if (seen->insert(text).second) engine::Log::Warning(text);
}

void ItemFace::ShowRank(const Groups& ranks, int rank, bool firstGroupOnly) {
    for (const auto& group : ranks) {
        if (!group) continue;
        group->SetActive(false);
        for (engine::SceneObject* pip : group->children()) pip->SetActive(false);
    }
    // Truncating division and remainder, so rank 0 gives group 0 and no pip.
    const int group = firstGroupOnly ? 0 : (rank - 1) / kPipsPerGroup;
    // Rank 7 gives group 6 / 5 = 1 and 6 % 5 + 1 = 2 pips; rank 5 still belongs to group 0, with 4
    // % 5 + 1 = 5. With firstGroupOnly, rank 7 shows its 2 pips in group 0.
    const int pips = rank < 1 ? 0 : (rank - 1) % kPipsPerGroup + 1;
    // Everything is hidden by now, so a rank past the last group shows no pips at all.
    if (group < 0 || group >= static_cast<int>(ranks.size()) || !ranks[group]) {
        WarnOnce("Rank " + std::to_string(rank) + " has no pip group (" +
                 std::to_string(ranks.size()) + " authored)");
        return;
    }
    engine::SceneObject& shown = *ranks[static_cast<size_t>(group)];
    shown.SetActive(true);
    const int have = static_cast<int>(shown.childCount());
    if (have < pips)
        WarnOnce("Pip group " + shown.Path() + " has " + std::to_string(have) + " of " +
                 std::to_string(pips) + " pips");
    for (int i = 0; i < std::min(pips, have); ++i)
        shown.child(static_cast<size_t>(i)).SetActive(true);
}

std::string ItemFace::EquipmentPortrait(const EquipmentObject& item, const ArrayIndex2D& index) {
    if (index.i < 0) return item.ItemSprite;
    const auto& table = item.EquipmentSprites;
    if (table.empty()) {
        WarnOnce("Equipment " + item.name + " has no sprite table");
        return item.ItemSprite;
    }
    // In a table of 3 rows, index.i 5 picks row 2. The check for an empty table must come before
    // the clamp, since size - 1 would be -1 and clamp needs a low bound that is not above the high
    // one.
    const auto& row =
        table[static_cast<size_t>(std::clamp(index.i, 0, static_cast<int>(table.size()) - 1))];
    if (row.Sprites.empty()) {
        WarnOnce("Equipment " + item.name + " has an empty sprite row");
        return item.ItemSprite;
    }
    return row.Sprites[static_cast<size_t>(
        std::clamp(index.j, 0, static_cast<int>(row.Sprites.size()) - 1))];
}

void ItemFace::ShowRace(const RaceIcons& icons, bool show, RaceType race) {
    for (const auto* icon : {&icons.zombie, &icons.skeletal, &icons.ethereal, &icons.vampiric})
        if (*icon) (*icon)->SetActive(false);
    // The types image can be shown while no icon is, namely for a race without a case below.
    if (icons.types) icons.types->object().SetActive(show);
    if (!show) return;
    const engine::Ref<engine::SceneObject>* icon = nullptr;
    switch (race) {
        case RaceType::Zombie:
            icon = &icons.zombie;
            break;
        case RaceType::Skeletal:
            icon = &icons.skeletal;
            break;
        case RaceType::Ethereal:
            icon = &icons.ethereal;
            break;
        case RaceType::Vampiric:
            icon = &icons.vampiric;
            break;
        default:
            break;
    }
    if (icon && *icon) (*icon)->SetActive(true);
}

RaceType ItemFace::RaceOf(const MinionBaseValuesReference* base, GeneratorType type) {
    if (!base) return RaceType::All;
    const MinionBase* values = base->UnitBase(type);
    return values ? values->race : RaceType::All;
}

void ItemFace::ShowRankPips(engine::SceneObject* ranks, int rank) {
    if (!ranks) return;
    // One rule for both forms: the groups are the object's children.
    Groups groups;
    for (engine::SceneObject* row : ranks->children()) groups.emplace_back(row);
    ShowRank(groups, rank);
}

}  // namespace dusk
