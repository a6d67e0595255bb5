#pragma once
// MinionCardFace, MinionFragmentFace, ChestFace, MiscFace, EquipmentFace: the faces item tiles and
// list cells draw for a bag slot. A face holds its references; Draw paints it from a slot and
// leaves it as drawn before when the slot's index has no definition of its kind.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "inventory/views/ItemFace.h"

namespace dusk {

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine
class BagSlot;
class EquipmentObject;
class ItemDatabaseObject;
class MinionBaseValuesReference;
class MinionCardObject;
class MinionFragmentObject;
class MiscObject;

// The race badge with its four marks.
struct RaceMarks {
    engine::Ref<engine::ui::Image> Types;
    engine::Ref<engine::SceneObject> Zombie, Skeletal, Ethereal, Vampiric;
};

struct MinionCardFace : RaceMarks, RarityColors {
    engine::Ref<ItemDatabaseObject> Database;
    std::shared_ptr<MinionCardObject> EmptySlot;  // drawn for an index below 0
    engine::Ref<MinionBaseValuesReference> MinionBase;
    engine::Ref<engine::ui::Image> Background, Portrait, Frame;
    engine::Ref<engine::ui::Label> Level;
    engine::Ref<engine::SceneObject> Ranks;

    void DrawCard(const BagSlot& slot);
    // Unset references from the children of `tile`'s "Card" child.
    void Fill(const engine::SceneObject& tile);
};

struct MinionFragmentFace : RaceMarks, RarityColors {
    engine::Ref<ItemDatabaseObject> Database;
    std::shared_ptr<MinionFragmentObject> EmptySlot;
    engine::Ref<MinionBaseValuesReference> MinionBase;
    int AmountRequired = 10;  // the amount that fills the bar
    engine::Ref<engine::ui::Image> Background, Portrait, Frame;
    engine::Ref<engine::ui::Slider> Amount;
    engine::Ref<engine::ui::Image> AmountFill;
    engine::Ref<engine::ui::Label> AmountText;
    engine::Ref<engine::SceneObject> Ranks;
    std::string Progress = "ProgressBar", ProgressFull = "ProgressBarFull";

    // The fragment drawn, or null when the slot's index has none.
    const MinionFragmentObject* DrawFragment(const BagSlot& slot);
    void Fill(const engine::SceneObject& tile);  // below "Fragment"
};

struct ChestFace {
    engine::Ref<ItemDatabaseObject> Database;
    engine::Ref<engine::ui::Image> Background, Portrait;
    engine::Ref<engine::ui::Label> Amount;
    engine::Ref<engine::SceneObject> Ranks;

    void DrawChest(const BagSlot& slot);
    void Fill(const engine::SceneObject& tile);  // below "Chest"
};

struct MiscFace {
    engine::Ref<ItemDatabaseObject> Database;
    engine::Ref<engine::ui::Image> Background, Portrait;
    engine::Ref<engine::ui::Label> Amount, Hours;

    // Tiles show the hours of any item that has some; list cells only of consumables.
    const MiscObject* DrawMisc(const BagSlot& slot, bool hoursOfConsumablesOnly);
    void Fill(const engine::SceneObject& tile);  // below "Misc"
};

struct EquipmentFace {
    bool TypeEnabled = true;
    engine::Ref<ItemDatabaseObject> Database;
    engine::Ref<engine::ui::Label> Type;
    engine::Ref<engine::ui::Image> Frame, Portrait;
    engine::Ref<engine::SceneObject> Ranks;
    // Frame pictures by rarity.
    std::string Common = "EquipmentFrame_Common", Uncommon = "EquipmentFrame_Uncommon",
                Rare = "EquipmentFrame_Rare", Epic = "EquipmentFrame_Epic",
                Legendary = "EquipmentFrame_Legendary";

    // Type (the "Equipment/" term when `translatedType`, else the type's name), portrait, pips
    // in the first row and the rank's frame (a rarity past Legendary keeps the frame). Null,
    // with nothing drawn, when the index has no equipment definition.
    const EquipmentObject* DrawEquipment(const BagSlot& slot, bool translatedType);
    // Without a slot: the Common frame, no portrait, no pips.
    void DrawEmpty();
    void Fill(const engine::SceneObject& tile);  // below "Equipment"
};

// The tile and cell layouts the faces fill from: a root child named after the kind, five rank
// rows of five pips. Each returns the root child.
class ItemTileLayout {
  public:
    ItemTileLayout() = delete;
    static engine::SceneObject& Card(engine::SceneObject& tile);
    static engine::SceneObject& Fragment(engine::SceneObject& tile);
    static engine::SceneObject& Chest(engine::SceneObject& tile);
    static engine::SceneObject& Misc(engine::SceneObject& tile);
    static engine::SceneObject& Equipment(engine::SceneObject& tile);
    static constexpr int kRankRows = 5;
};

// Sets an unset label reference from the child of `tile` at `path` (names joined by "/").
void FillLabel(engine::Ref<engine::ui::Label>& label, const engine::SceneObject& tile,
               const std::string& path);

// "1 hour", "24 hours": the hours with their localized unit; empty for 0.
std::string HoursText(int hours);

}  // namespace dusk
