// The equipment tiles and cells (EquipmentButton, EquipmentPooledView) and their members: the
// armory's, the worn slots and the upgrade's fodder.
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/ArmoryEquipmentButton.h"
#include "inventory/ArmoryEquipmentPooledView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquippedEquipmentButton.h"
#include "inventory/FodderEquipmentButton.h"
#include "inventory/FodderEquipmentPooledView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/UpgradeEquipmentButton.h"

namespace dusk {

namespace {

// Switches the image's whole scene object, not just the component; an unset reference is ignored.
void SetShown(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* i = image.get()) i->object().SetActive(shown);
}

void ShowType(const EquipmentFace& face) {
    if (engine::ui::Label* type = face.Type.get()) type->object().SetActive(face.TypeEnabled);
}

// Clears the text on disable, so a reused tile or cell does not come back with its old type.
void ClearType(const EquipmentFace& face) {
    if (engine::ui::Label* type = face.Type.get()) type->text.clear();
}

// Shared by tiles and pooled cells; an empty slot or an unset armory makes the press do nothing
// here.
void Open(engine::Ref<ArmoryView>& armory, const std::shared_ptr<BagSlot>& slot) {
    if (ArmoryView* view = armory.get(); view && slot && slot->Item)
        view->ShowEquipmentView(slot->Item);
}

// The mark is derived from the fodder bag on each tick rather than stored, so it also follows
// changes made elsewhere. It is off without a bag or an item.
void MarkSelected(const engine::Ref<engine::SceneObject>& selected, const BagObject* fodder,
                  const std::shared_ptr<BagSlot>& slot) {
    if (engine::SceneObject* mark = selected.get())
        mark->SetActive(fodder && slot && slot->Item && fodder->ContainsItem(*slot->Item));
}

}  // namespace

void EquipmentButton::UpdateData() {
    // Without a slot the old face stays; OnTick replaces it through DrawEmpty.
    if (Slot) DrawEquipment(*Slot, true);
}

void EquipmentButton::OnSlotUpdate() {
    BagItemButton::OnSlotUpdate();
    UpdateData();
}

void EquipmentButton::OnEnable() {
    ShowType(*this);
    SetShown(Frame, false);
    SetShown(Portrait, false);
}

void EquipmentButton::OnDisable() { ClearType(*this); }

void EquipmentButton::OnTick() {
    BagItemButton::OnTick();
    // The portrait returns only for a filled tile, while the frame is shown for an empty one too.
    // This undoes the hiding done in OnEnable.
    if (Slot)
        SetShown(Portrait, true);
    else
        DrawEmpty();
    SetShown(Frame, true);
}

void ArmoryEquipmentButton::OnCreate() {
    EquipmentButton::OnCreate();
    // A view that is already assigned is kept; the search through the parents is only a fallback.
    if (!armoryView) armoryView = object().GetComponentInParent<ArmoryView>(true);
}

void ArmoryEquipmentButton::PressedButton() {
    EquipmentButton::PressedButton();
    Open(armoryView, Slot);
}

void EquippedEquipmentButton::OnCreate() {
    EquipmentButton::OnCreate();
    if (!armoryView) armoryView = object().GetComponentInParent<ArmoryView>(true);
}

// Finds the worn piece afresh each tick instead of being handed a slot. The bag and database fall
// back to the inventory's when unset.
void EquippedEquipmentButton::OnTick() {
    BagObject* bag = Bag ? Bag.get() : InventoryManager::EquippedBag();
    const ItemDatabaseObject* db =
        Database ? Database.get() : InventoryManager::EquipmentDatabase();
    std::shared_ptr<BagSlot> worn;
    if (bag && db)
        for (const auto& slot : bag->SlotList()) {
            // The type comes from the definition the item's index leads to; an entry that is not
            // equipment casts to null and is passed over.
            const auto* piece =
                slot->Item ? dynamic_cast<const EquipmentObject*>(db->GetItem(slot->Item->Index))
                           : nullptr;
            if (piece && piece->EquipmentType == EquipmentType) worn = slot;  // the last one
        }
    // Must precede the base tick, which chooses between portrait and empty face by Slot. With
    // nothing worn this sets it to null.
    Slot = std::move(worn);
    EquipmentButton::OnTick();
}

void EquippedEquipmentButton::PressedButton() {
    EquipmentButton::PressedButton();
    Open(armoryView, Slot);
}

// Static so that the tile and the pooled cell share one rule: a first press adds one of the item,
// a second takes it out again. Items with a negative index are ignored.
void FodderEquipmentButton::Toggle(BagObject* fodder, const BagSlot& slot) {
    if (!fodder || !slot.Item || slot.Item->Index < 0) return;
    if (fodder->ContainsItem(*slot.Item))
        fodder->RemoveItem(slot.Item, 1, false);
    else
        fodder->AddItem(slot.Item, 1, false);  // refused while the upgrade is maxed
}

void FodderEquipmentButton::OnValidate() {
    EquipmentButton::OnValidate();
    if (!Selected) Selected = object().Find("Equipment/Selected");
}

void FodderEquipmentButton::OnTick() {
    EquipmentButton::OnTick();
    MarkSelected(Selected, FodderBag.get(), Slot);
}

void FodderEquipmentButton::PressedButton() {
    EquipmentButton::PressedButton();
    if (Slot) Toggle(FodderBag.get(), *Slot);
}

// Slot->Amount is the number of fodder pieces needed: with 3 needed, a count of 2 is not maxed and
// 3 is. The count dates from the last OnTick, and a tile without a slot is never maxed.
bool UpgradeEquipmentButton::IsMaxed() const { return Slot && count >= Slot->Amount; }

void UpgradeEquipmentButton::OnValidate() {
    EquipmentButton::OnValidate();
    if (!Amount)
        if (engine::SceneObject* o = object().Find("Amount"))
            Amount = o->GetComponent<engine::ui::Label>();
}

void UpgradeEquipmentButton::OnTick() {
    EquipmentButton::OnTick();
    // Reset before the early return, so a tile that loses its slot or bag does not stay maxed on
    // an old count.
    count = 0;
    const BagObject* fodder = FodderBag.get();
    const ItemDatabaseObject* db =
        Database ? Database.get() : InventoryManager::EquipmentDatabase();
    if (!Slot || !Slot->Item || !fodder || !db) return;
    const auto* own = dynamic_cast<const EquipmentObject*>(db->GetItem(Slot->Item->Index));
    for (const auto& slot : fodder->SlotList()) {
        const auto* piece =
            slot->Item ? dynamic_cast<const EquipmentObject*>(db->GetItem(slot->Item->Index))
                       : nullptr;
        // Fodder counts when it shares the rank and equipment type of the upgraded piece. Each
        // matching slot adds one whatever its amount: two rank 2 heads and one rank 3 head against
        // a rank 2 head needing 3 show "2/3".
        if (own && piece && slot->Item->Rank == Slot->Item->Rank &&
            piece->EquipmentType == own->EquipmentType)
            ++count;
    }
    if (engine::ui::Label* amount = Amount.get())
        amount->text = std::to_string(count) + "/" + std::to_string(Slot->Amount);
}

// Draws at once when the list hands over an entry, with no wait for a first tick as in the tile.
// Slot() is read after the base call because data has been moved away by then. If nothing could be
// drawn, the portrait and frame keep their state.
void EquipmentPooledView::SetData(std::shared_ptr<ListEntry> data) {
    InventoryPooledView::SetData(std::move(data));
    const auto slot = Slot();
    if (!slot || !DrawEquipment(*slot, false)) return;
    SetShown(Portrait, true);
    SetShown(Frame, true);
}

void EquipmentPooledView::OnEnable() { ShowType(*this); }

void EquipmentPooledView::OnDisable() { ClearType(*this); }

void ArmoryEquipmentPooledView::OnCreate() {
    EquipmentPooledView::OnCreate();
    if (!armoryView) armoryView = object().GetComponentInParent<ArmoryView>(true);
}

void ArmoryEquipmentPooledView::PressedButton() {
    EquipmentPooledView::PressedButton();
    Open(armoryView, Slot());
}

void FodderEquipmentPooledView::OnValidate() {
    EquipmentPooledView::OnValidate();
    if (!Selected) Selected = object().Find("Equipment/Selected");
}

// Refreshed each tick because a press changes only the bag, never the mark itself.
void FodderEquipmentPooledView::OnTick() { MarkSelected(Selected, FodderBag.get(), Slot()); }

void FodderEquipmentPooledView::PressedButton() {
    EquipmentPooledView::PressedButton();
    // The local copy keeps the slot in hand while Toggle changes the fodder bag.
    if (const auto slot = Slot()) FodderEquipmentButton::Toggle(FodderBag.get(), *slot);
}

}  // namespace dusk
