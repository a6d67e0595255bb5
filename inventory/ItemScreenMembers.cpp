// Members of the tile and cell families that act on a screen: the inventory screen's tiles and
// cells, the armory's cards, the upgrade requirement and result cards, the fodder pickers and
// the one-of-many choosers.
#include <memory>

#include "core/text/NumberFilter.h"
#include "core/units/RankModifiersReference.h"
#include "core/util/Extensions.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryMinionCardButton.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagChestButton.h"
#include "inventory/BagChestPooledView.h"
#include "inventory/BagMinionFragmentButton.h"
#include "inventory/BagMinionFragmentPooledView.h"
#include "inventory/BagMiscButton.h"
#include "inventory/BagMiscPooledView.h"
#include "inventory/BagView.h"
#include "inventory/ChestObject.h"
#include "inventory/FodderMinionCardButton.h"
#include "inventory/FodderMinionCardView.h"
#include "inventory/FodderSelectionMinionCardButton.h"
#include "inventory/FodderSelectionMinionCardView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFodderPopupView.h"
#include "inventory/MinionSelectionPopupView.h"
#include "inventory/MiscObject.h"
#include "inventory/SelectionMinionCardButton.h"
#include "inventory/SelectionMinionCardPooledView.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/UpgradeMinionResultButton.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

template <class T>
void FindParent(engine::Ref<T>& ref, const engine::Component& c) {
    if (!ref) ref = c.object().GetComponentInParent<T>(true);
}

template <class K>
const K* Entry(ItemDatabaseObject* database, const BagSlot& slot) {
    return database && slot.Item ? dynamic_cast<const K*>(database->GetItem(slot.Item->Index))
                                 : nullptr;
}

void ShowPopup(Popup* popup) {
    if (popup) popup->Show();
}

// The inventory screen's press on a chest: selection chests choose a minion, others open.
void OpenChest(InventoryView* screen, const std::shared_ptr<BagSlot>& slot) {
    if (!screen || !slot) return;
    const ChestObject* chest = Entry<ChestObject>(InventoryManager::ChestsDatabase(), *slot);
    if (!chest) return;
    if (chest->Selection) {
        if (MinionSelectionPopupView* p = screen->MinionSelectionPopupView.get()) {
            p->SetData(slot, InventoryManager::ChestsBag());
            ShowPopup(p);
        }
    } else if (ChestPopupView* p = screen->ChestPopupView.get()) {
        p->SetData(slot, InventoryManager::ChestsBag(), nullptr);
        ShowPopup(p);
    }
}

void OpenSummon(InventoryView* screen, const std::shared_ptr<BagSlot>& slot) {
    if (!screen || !slot) return;
    if (SummonPopupView* p = screen->SummonPopupView.get()) {
        p->SetData(slot, InventoryManager::FragmentsBag());
        ShowPopup(p);
    }
}

// Consumables open their popup; tiles stop there, cells open the info of held currencies.
void OpenMisc(InventoryView* screen, const std::shared_ptr<BagSlot>& slot, bool infoOfCurrencies) {
    if (!screen || !slot) return;
    const MiscObject* misc = Entry<MiscObject>(InventoryManager::MiscDatabase(), *slot);
    if (!misc) return;
    if (misc->Consumable) {
        if (ConsumablePopupView* p = screen->ConsumablePopupView.get()) {
            p->SetData(slot, InventoryManager::MiscBag());
            ShowPopup(p);
        }
    } else if (infoOfCurrencies && !misc->Currencies.empty()) {
        if (InventoryInfoPopupView* p = screen->InfoPopupView.get()) {
            p->SetData(slot, InventoryManager::MiscBag());
            ShowPopup(p);
        }
    }
}

// The fodder pickers' press: out of the fodder bag when chosen, else in while the requirement
// card is not full.
void PickFodder(BagObject* fodder, const MinionFodderPopupView* popup, const BagSlot& slot) {
    if (!fodder || !slot.Item || slot.Item->Index < 0) return;
    if (fodder->ContainsItem(*slot.Item)) {
        fodder->RemoveItem(slot.Item, slot.Amount, false);
        return;
    }
    const UpgradeMinionCardButton* source = popup ? popup->Source.get() : nullptr;
    if (source && source->IsMaxed()) return;
    fodder->AddItem(slot.Item, slot.Amount, false);
}

void ShowSelected(const engine::Ref<engine::SceneObject>& selected, const BagObject* fodder,
                  const BagSlot* slot) {
    if (engine::SceneObject* mark = selected.get())
        mark->SetActive(fodder && slot && slot->Item && fodder->ContainsItem(*slot->Item));
}

void FillSelected(engine::Ref<engine::SceneObject>& selected, const engine::SceneObject& tile) {
    if (!selected) selected = Extensions::FindObject(tile, "Card/Selected");
}

GeneratorType TypeOf(const ItemDatabaseObject* database, int index) {
    const auto* card =
        database ? dynamic_cast<const MinionCardObject*>(database->GetItem(index)) : nullptr;
    return card ? card->GeneratorType : GeneratorType::None;
}

// A reserved card is kept (amount 1) or released (0); the inventory saves at once.
void Reserve(BagSlot* slot, bool keep) {
    if (!slot) return;
    slot->Amount = keep ? 1 : 0;
    if (InventoryManager::IsReady()) InventoryManager::QuickSave();
}

}  // namespace

void FodderSelectionMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
}
void FodderSelectionMinionCardButton::OnSlotUpdate() {
    MinionCardButton::OnSlotUpdate();
    engine::ui::Toggle* t = toggle.get();
    if (!t || !Slot) return;
    t->onValueChanged.Remove(this, &FodderSelectionMinionCardButton::PressedToggle);
    t->SetIsOn(Slot->Amount > 0);
    t->onValueChanged.Add(this, &FodderSelectionMinionCardButton::PressedToggle);
}
void FodderSelectionMinionCardButton::PressedToggle(bool value) { Reserve(Slot.get(), value); }

void FodderSelectionMinionCardView::OnCreate() {
    MinionCardPooledView::OnCreate();
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Add(this, &FodderSelectionMinionCardView::PressedToggle);
}
void FodderSelectionMinionCardView::SetData(std::shared_ptr<ListEntry> data) {
    MinionCardPooledView::SetData(std::move(data));
    if (engine::ui::Toggle* t = toggle.get(); t && Slot())
        t->SetIsOnWithoutNotify(Slot()->Amount > 0);
}
void FodderSelectionMinionCardView::PressedToggle(bool value) { Reserve(Slot().get(), value); }

void BagChestButton::OnCreate() {
    ChestButton::OnCreate();
    FindParent(inventoryView, *this);
}
void BagChestButton::PressedButton() {
    ChestButton::PressedButton();
    OpenChest(inventoryView.get(), Slot);
}
void BagChestPooledView::OnCreate() {
    ChestPooledView::OnCreate();
    FindParent(inventoryView, *this);
}
void BagChestPooledView::PressedButton() {
    ChestPooledView::PressedButton();
    OpenChest(inventoryView.get(), Slot());
}
void BagMinionFragmentButton::OnCreate() {
    MinionFragmentButton::OnCreate();
    FindParent(inventoryView, *this);
}
void BagMinionFragmentButton::PressedButton() {
    MinionFragmentButton::PressedButton();
    OpenSummon(inventoryView.get(), Slot);
}
void BagMinionFragmentPooledView::OnCreate() {
    MinionFragmentPooledView::OnCreate();
    FindParent(inventoryView, *this);
}
void BagMinionFragmentPooledView::PressedButton() {
    MinionFragmentPooledView::PressedButton();
    OpenSummon(inventoryView.get(), Slot());
}
void BagMiscButton::OnCreate() {
    MiscButton::OnCreate();
    FindParent(inventoryView, *this);
}
void BagMiscButton::PressedButton() {
    MiscButton::PressedButton();
    OpenMisc(inventoryView.get(), Slot, false);
}
void BagMiscPooledView::OnCreate() {
    MiscPooledView::OnCreate();
    FindParent(inventoryView, *this);
}
void BagMiscPooledView::PressedButton() {
    MiscPooledView::PressedButton();
    OpenMisc(inventoryView.get(), Slot(), true);
}

void ArmoryMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    FindParent(armoryView, *this);
    // A tile on the armory page sits outside the armory's own layer: the scene's armory then.
    if (!armoryView) armoryView = engine::Engine::FindObjectOfType<ArmoryView>(true);
    FindParent(bagView, *this);
}
void ArmoryMinionCardButton::PressedButton() {
    MinionCardButton::PressedButton();
    if (ArmoryView* armory = armoryView.get(); armory && Slot)
        armory->ShowUpgradeView(Slot->Item, bagView ? bagView->GetBag() : nullptr);
}

void ArmoryMinionCardPooledView::OnCreate() {
    MinionCardPooledView::OnCreate();
    FindParent(armoryView, *this);
    FindParent(provider, *this);
}
void ArmoryMinionCardPooledView::PressedButton() {
    MinionCardPooledView::PressedButton();
    const auto slot = Slot();
    if (ArmoryView* armory = armoryView.get(); armory && slot)
        armory->ShowUpgradeView(slot->Item, provider ? provider->Bag.get() : nullptr);
}

bool UpgradeMinionCardButton::IsMaxed() const { return Slot && count >= Slot->Amount; }

void UpgradeMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    FindParent(armoryView, *this);
}

void UpgradeMinionCardButton::OnTick() {
    MinionCardButton::OnTick();
    const BagObject* fodder = FodderBag.get();
    if (!Slot || !Slot->Item) return;
    Item& card = *Slot->Item;
    const ItemDatabaseObject* database = Database.get();
    auto matches = [&](const Item& f, GeneratorType type) {
        return f.Rank == card.Rank &&
               (type == GeneratorType::None || TypeOf(database, f.Index) == type);
    };
    // The necromancer takes any minion's cards; its placeholder only shows the last one picked.
    const GeneratorType wanted = IsNecromancer ? GeneratorType::None : TypeOf(database, card.Index);
    count = 0;
    if (fodder)
        for (const auto& f : fodder->Items()) count += matches(*f, wanted);
    if (!IsNecromancer) return;
    if (!fodder || fodder->Count() == 0) {
        card.Index = 0;  // the generic card
    } else {
        for (const auto& f : fodder->Items())
            if (matches(*f, TypeOf(database, card.Index))) card.Index = f->Index;
    }
    UpdateData();
}

void UpgradeMinionCardButton::PressedButton() {
    MinionCardButton::PressedButton();
    if (ArmoryView* armory = armoryView.get(); armory && Slot)
        armory->PressedMinionFodderCard(Slot->Item, this);
}

void FodderMinionCardButton::OnValidate() {
    MinionCardButton::OnValidate();
    FillSelected(Selected, object());
}
void FodderMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    FindParent(popup, *this);
}
void FodderMinionCardButton::OnTick() {
    MinionCardButton::OnTick();
    ShowSelected(Selected, FodderBag.get(), Slot.get());
}
void FodderMinionCardButton::PressedButton() {
    MinionCardButton::PressedButton();
    if (Slot) PickFodder(FodderBag.get(), popup.get(), *Slot);
}

void FodderMinionCardView::OnValidate() {
    MinionCardPooledView::OnValidate();
    FillSelected(Selected, object());
}
void FodderMinionCardView::OnCreate() {
    MinionCardPooledView::OnCreate();
    FindParent(popup, *this);
}
void FodderMinionCardView::OnTick() {
    const auto slot = Slot();
    ShowSelected(Selected, FodderBag.get(), slot.get());
}
void FodderMinionCardView::PressedButton() {
    MinionCardPooledView::PressedButton();
    if (const auto slot = Slot()) PickFodder(FodderBag.get(), popup.get(), *slot);
}

void UpgradeMinionResultButton::OnValidate() {
    MinionCardButton::OnValidate();
    FillLabel(Power, object(), "Power");
}

void UpgradeMinionResultButton::OnTick() {
    MinionCardButton::OnTick();
    engine::ui::Label* power = Power.get();
    const RankModifiersReference* modifiers = rankModifiers.get();
    if (!power || !modifiers || !Slot || !Slot->Item) return;
    const double gain = modifiers->Value().SingleModifier(Slot->Item->Rank) - 1;
    power->text = "+" + NumberFilter::Percent(gain, false) + " " +
                  StyleGuide::StatIconString(StatType::Power, 100);
}

void SelectionMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    auto* toggle = GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    if (auto* group = object().GetComponentInParent<engine::ui::ToggleGroup>(true))
        toggle->SetGroup(group);
}

void SelectionMinionCardPooledView::OnCreate() {
    MinionCardPooledView::OnCreate();
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
    FindParent(popup, *this);
    engine::ui::Toggle* t = toggle.get();
    if (!t) return;
    t->onValueChanged.Add(this, &SelectionMinionCardPooledView::OnValueChanged);
    if (popup)
        if (auto* group = popup->object().GetComponent<engine::ui::ToggleGroup>())
            t->SetGroup(group);
}

void SelectionMinionCardPooledView::OnValueChanged(bool isOn) {
    engine::ui::Toggle* t = toggle.get();
    if (isOn && t && t->group()) t->group()->NotifyToggleOn(*t);
    if (MinionSelectionPopupView* p = popup.get()) {
        if (isOn)
            p->Choose(Slot());
        else if (p->Chosen() == Slot())
            p->Choose(nullptr);
    }
}

void SelectionMinionCardPooledView::SetData(std::shared_ptr<ListEntry> data) {
    MinionCardPooledView::SetData(std::move(data));
    engine::ui::Toggle* t = toggle.get();
    MinionSelectionPopupView* p = popup.get();
    if (t && p) t->SetIsOnWithoutNotify(Slot() && p->Chosen() == Slot());
}

void SelectionMinionCardPooledView::OnEnable() {
    if (engine::ui::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(false);
}

}  // namespace dusk
