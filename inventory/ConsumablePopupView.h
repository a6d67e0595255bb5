#pragma once
// Uses consumables of a bag slot for hours of income: the items are removed first, and the
// income is paid only for a removal that succeeded.
#include <string>

#include "engine/Ref.h"
#include "inventory/BagSlotPopup.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class AmountInputController;
class ItemDatabaseObject;
class MiscObject;

class ConsumablePopupView : public BagSlotPopup {
  public:
    engine::Ref<ItemDatabaseObject> database;  // the misc database; the inventory's when unset
    engine::Ref<engine::SceneObject> Preview;
    engine::Ref<engine::ui::Label> Title, Description, Total;
    engine::Ref<AmountInputController> Input;
    engine::Ref<engine::ui::Button> Use;
    std::string PreviewTemplate = "Inventory/PreviewMiscButton";
    const MiscObject* itemObject = nullptr;
    std::string titleString, descriptionString;
    std::string totalString = "{0}";  // the total's format, kept from the label

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag);
    void PressedUse();
    void ClearPreview();
    // One line per currency: "+" and the income of the chosen amount with its icon.
    std::string TotalText() const;

    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
