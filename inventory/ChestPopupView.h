#pragma once
// Opens chests of a bag slot into minion cards, as many as the cards bag has room for, or buys
// one from the shop. The chests are opened on the inventory manager one after another, each
// only once its removal from the bag succeeded: closing the popup mid-way still delivers the
// chest already taken and takes no more.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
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
class ChestObject;
class InventoryView;
class ItemDatabaseObject;
class ShopItemView;

class ChestPopupView : public BagSlotPopup {
  public:
    engine::Ref<ItemDatabaseObject> database;  // the chests database; the inventory's when unset
    engine::Ref<dusk::InventoryView> InventoryView;
    engine::Ref<engine::SceneObject> Preview, Content, Guaranteed;
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<AmountInputController> Input;
    engine::Ref<engine::ui::Button> Open;
    engine::Ref<engine::ui::Label> OpenText;
    engine::Ref<engine::SceneObject> OddsInfo;
    std::string PreviewTemplate = "Inventory/PreviewChestButton";
    std::string PreviewMinionTemplate = "Inventory/PreviewMinionChestButton";
    const ChestObject* itemObject = nullptr;
    engine::Ref<ShopItemView> shopItemView;
    std::string titleString, openButtonString;

    static ChestPopupView* Instance() { return instance->get(); }
    // The chest the open chest popup shows; null while none is open.
    static const ChestObject* ItemObject();

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag, ShopItemView* shop);
    bool IsBagFull(int amount) const;
    void PressedOpen();
    void ClearPreview();
    // Fills the odds bag with the cards the chest can give.
    void PopulateOdds() const;

    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    engine::Routine<> AddCards();
    static inline engine::ProcessValue<engine::Ref<ChestPopupView>> instance;
};

}  // namespace dusk
