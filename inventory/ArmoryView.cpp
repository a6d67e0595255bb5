#include "inventory/ArmoryView.h"

#include "engine/SceneObject.h"
#include "inventory/ArmoryNecromancerView.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/EquipmentView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFodderPopupView.h"
#include "inventory/UpgradeMinionCardButton.h"

namespace dusk {

ItemDatabaseObject* ArmoryView::CardsDatabase() const {
    return cardsDatabase ? cardsDatabase.get() : InventoryManager::CardsDatabase();
}

void ArmoryView::OnStart() {
    Behaviour::OnStart();
    // The screen may be built before the inventory has its bags: the lists take them now.
    InventoryPooledDataProvider* list =
        UpgradeView ? UpgradeView->InventoryPooledDataProvider.get() : nullptr;
    for (InventoryPooledDataProvider* p : {MinionFodderDataProvider.get(), list})
        if (p && !p->GetBag()) p->SetBag(InventoryManager::CardsBag());
}

void ArmoryView::ShowUpgradeView(std::shared_ptr<Item> item, BagObject* bag) {
    ArmoryUpgradeView* view = UpgradeView.get();
    if (!view || !item) return;
    view->SetData(std::move(item), bag);
    view->object().SetActive(true);
}

void ArmoryView::ShowEquipmentView(std::shared_ptr<Item> item) {
    dusk::EquipmentView* view = EquipmentView.get();
    if (!view || !item) return;
    view->object().SetActive(true);
    view->SetData(std::move(item), InventoryManager::EquipmentBag());
}

void ArmoryView::PressedLevelUpMinion() {
    ++minionLevelUps;
    if (ArmoryUpgradeView* view = UpgradeView.get()) view->PressedLevelUp();
}

void ArmoryView::PressedLevelUpNecromancer() {
    ++necromancerLevelUps;
    if (ArmoryNecromancerView* view = NecromancerView.get()) view->PressedLevelUp();
}

void ArmoryView::PressedMinionFodderCard(std::shared_ptr<Item> item,
                                         UpgradeMinionCardButton* source) {
    const ItemDatabaseObject* db = CardsDatabase();
    const auto* definition =
        db && item ? dynamic_cast<const MinionCardObject*>(db->GetItem(item->Index)) : nullptr;
    InventoryPooledDataProvider* provider = MinionFodderDataProvider.get();
    if (!definition || !provider || !source) return;
    ArmoryUpgradeView* view = UpgradeView.get();
    // The shown card never feeds itself.
    if (view && view->Item()) provider->SetExcludeID(view->Item()->ID);
    provider->SetRank(item->Rank);
    provider->SetMinionType(definition->GeneratorType);
    if (source->IsNecromancer) {
        if (dusk::MinionFodderPopupView* popup = MinionFodderPopupView.get()) {
            provider->UpdateData(false);  // the popup lists this rank from its next frame
            popup->Source = source;
            popup->Show();
        }
        return;
    }
    BagObject* fodder = source->FodderBag.get();
    if (!fodder) return;
    const auto entries = provider->GetData();
    if (entries.empty()) return;
    const auto* first = dynamic_cast<const InventoryPooledData*>(entries.front().get());
    if (!first || !first->Slot || !first->Slot->Item) return;
    if (fodder->ContainsItem(*first->Slot->Item) || source->IsMaxed()) return;
    fodder->Clear();
    fodder->AddItem(first->Slot->Item, 1, false);  // one card of a stack, never the stack
}

}  // namespace dusk
