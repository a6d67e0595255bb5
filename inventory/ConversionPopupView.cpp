#include "inventory/ConversionPopupView.h"

#include <array>
#include <memory>
#include <vector>

#include "core/save/DataManager.h"
#include "economy/IGenerator.h"
#include "economy/IdleManager.h"
#include "economy/LevelManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/CharacterController.h"
#include "inventory/InventoryManager.h"
#include "inventory/ProgressConversionMinion.h"

namespace dusk {

namespace {

// A stored tier outside the pictures shows none.
void ShowTier(engine::ui::Image* image, const std::vector<std::string>& sprites, int tier) {
    if (!image) return;
    const bool known = tier >= 1 && tier <= static_cast<int>(sprites.size());
    image->SetSprite(known ? sprites[tier - 1] : "");
    if (image->enabled() != known) image->SetEnabled(known);
}

}  // namespace

int ConversionPopupView::StagedCount() const {
    int n = 0;
    for (const BagObject* bag : {FragmentsBag.get(), MiscBag.get(), EquipmentBag.get()})
        if (bag) n += bag->Count();
    return n;
}

void ConversionPopupView::OnTick() {
    engine::SceneObject* popup = Popup.get();
    const bool shown = StagedCount() > 0;
    if (popup && popup->activeSelf() != shown) popup->SetActive(shown);
    if (shown && MinionsContent && MinionsContent->childCount() == 0) BuildMinionList();
    if (CharacterController::IsReady()) {
        ShowTier(Head.get(), HeadSprites, CharacterController::HeadTier());
        ShowTier(Body.get(), BodySprites, CharacterController::BodyTier());
        ShowTier(Staff.get(), StaffSprites, CharacterController::StaffTier());
        ShowTier(OffHand.get(), OffHandSprites, CharacterController::OffHandTier());
    }
}

void ConversionPopupView::BuildMinionList() {
    for (const auto& g : IdleManager::GeneratorsList()) {
        if (!g || g->Type() == GeneratorType::BattleNecromancer) continue;
        engine::SceneObject& row =
            engine::Prefabs::Instantiate(MinionTemplate, MinionsContent.get());
        auto* minion = row.GetComponent<ProgressConversionMinion>();
        if (!minion) continue;
        minion->Type = g->Type();
        minion->Tier = g->Tier();
        minion->Level = LevelManager::Minion(g->Type());
        minion->UpdateVisuals();
    }
}

void ConversionPopupView::PressedClose() {
    const std::array<std::pair<BagObject*, BagObject*>, 3> moves = {
        std::pair{FragmentsBag.get(), InventoryManager::FragmentsBag()},
        std::pair{MiscBag.get(), InventoryManager::MiscBag()},
        std::pair{EquipmentBag.get(), InventoryManager::EquipmentBag()}};
    // What each bag took, so a failed write can give it all back.
    struct Moved {
        BagObject* staging;
        BagObject* target;
        std::shared_ptr<BagSlot> slot;
        bool added;
    };
    std::vector<Moved> moved;
    for (const auto& [staging, target] : moves) {
        if (!staging || !target) continue;
        for (const auto& slot : staging->SlotList())
            moved.push_back(
                {staging, target, slot, target->AddItem(slot->Item, slot->Amount, false)});
    }
    for (const auto& [staging, target] : moves)
        if (staging) staging->Clear();
    // The items must be on disk before anything that wipes the old progress: the save queue
    // writes in first-queued order, and the idle save is often queued already.
    if (InventoryManager::Instance()) InventoryManager::QuickSave();
    if (!DataManager::SaveQueuedEntry(InventoryManager::StaticKey)) {
        // Nothing moves: the old progress stays and is converted at the next start, so the
        // inventory must not keep (or later write) the items as well.
        for (const Moved& m : moved) {
            if (m.added) m.target->RemoveItem(m.slot->Item, m.slot->Amount, false);
            m.staging->AddItem(m.slot->Item, m.slot->Amount, false);
        }
        if (InventoryManager::Instance()) InventoryManager::QuickSave();
        engine::Log::Error(
            "ConversionPopupView: the inventory could not be written; nothing was moved and "
            "the old progress stays");
        return;
    }
    LevelManager::Convert();
    IdleManager::Convert();
    if (CharacterController* character = CharacterController::Instance()) {
        character->SetHeadTier(1, true);
        character->SetBodyTier(1, true);
        character->SetStaffTier(1, true);
        character->SetOffHandTier(1, true);
    }
    // Then the wipes at once, so a kill from here on finds the conversion done.
    for (const char* key :
         {LevelManager::StaticKey, IdleManager::StaticKey, CharacterController::StaticKey})
        if (DataManager::Queue().contains(key)) DataManager::SaveQueuedEntry(key);
}

}  // namespace dusk
