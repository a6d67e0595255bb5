#pragma once
// The necromancer's equipment in the armory: the four worn slots beside the figure, the list of
// owned pieces, and the equipment view with its stat reroll and dust upgrade.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ArmoryView;
class EquipmentView;

class EquipmentScreen {
  public:
    EquipmentScreen() = delete;
    static constexpr const char* kEquipmentRow = "Armory/EquipmentRow";
    static constexpr const char* kFodderRow = "Armory/EquipmentFodderRow";
    static constexpr const char* kStatRow = "Armory/EquipmentStatRow";
    static constexpr const char* kRerollRow = "Armory/EquipmentRerollRow";
    static constexpr const char* kFodderBag = "Inventory/Bags/EquipmentFodderBag";

    // The view and the list go on `layer` (the armory's canvas); the slots and the list's
    // button on `panel` (the necromancer panel of the armory page), when there is one.
    static EquipmentView& Build(engine::SceneObject& layer, ArmoryView& armory,
                                engine::SceneObject* panel);
};

}  // namespace dusk
