#pragma once
// The parts every item picture shares, on reward tiles and item faces alike: rank pips in
// groups of five, the rarity colours of minions and fragments, and the equipment sprite table.
// Each reads only what exists; a missing group, pip, row or picture is logged once and shows
// nothing more.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types/ItemRarity.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class EquipmentObject;
class MinionBaseValuesReference;
struct ArrayIndex2D;
enum class GeneratorType : int32_t;
enum class RaceType : int32_t;

// The rarity colours, as tiles start with them (Common is white).
struct RarityColors {
    engine::Color Uncommon{0.34901962f, 0.7921569f, 0.38039216f, 1};
    engine::Color Rare{0.3254902f, 0.43529412f, 0.94509804f, 1};
    engine::Color Epic{0.72156864f, 0.24705882f, 0.8666667f, 1};
    engine::Color Legendary{0.98039216f, 0.73333335f, 0.07058824f, 1};
    // Common: white; a value outside the names: none.
    std::optional<engine::Color> Of(ItemRarity rarity) const;
};

class ItemFace {
  public:
    static constexpr int kPipsPerGroup = 5;
    using Groups = std::vector<engine::Ref<engine::SceneObject>>;  // each group's pips: children

    // Hides every group and pip, then shows group (rank - 1) div 5 with the first
    // ((rank - 1) mod 5) + 1 pips; a rank below 1 shows group 0 without pips. With
    // firstGroupOnly the pips go into group 0 whatever the rank.
    static void ShowRank(const Groups& ranks, int rank, bool firstGroupOnly = false);
    // The item tiles' pips: every row under `ranks` and every pip in it hidden, then row
    // (rank - 1) / 5 shown with pips 0 to (rank - 1) mod 5. A rank below 1, or past the rows
    // there are, shows none.
    static void ShowRankPips(engine::SceneObject* ranks, int rank);

    // The picture of an equipment piece: its own sprite while spriteIndex.i < 0, else the
    // entry at (row i, column j) of its sprite table, both clamped into range.
    static std::string EquipmentPortrait(const EquipmentObject& item, const ArrayIndex2D& index);

    // The race image of minion tiles: every icon hidden, then `types` shown when `show`, with
    // the icon of `race` (none for All and Necromancer).
    struct RaceIcons {
        const engine::Ref<engine::ui::Image>& types;
        const engine::Ref<engine::SceneObject>& zombie;
        const engine::Ref<engine::SceneObject>& skeletal;
        const engine::Ref<engine::SceneObject>& ethereal;
        const engine::Ref<engine::SceneObject>& vampiric;
    };
    static void ShowRace(const RaceIcons& icons, bool show, RaceType race);
    // The race of a minion kind by its base values; All when they lack it.
    static RaceType RaceOf(const MinionBaseValuesReference* base, GeneratorType type);

    // Logs `text` as a warning the first time it is seen in the process.
    static void WarnOnce(const std::string& text);
};

}  // namespace dusk
