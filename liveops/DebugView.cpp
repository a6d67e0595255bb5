/*
 * Turns presses on the debug page into direct calls on the console, economy, gear and wardrobe
 * systems, keeping no game state of its own. While the page is open each tick rewrites the memory
 * label, and disabling it brings the settings view back. Scene references that are not set are
 * skipped.
 */
#include "liveops/DebugView.h"

#include <unistd.h>

#include <fmt/format.h>
#include <fstream>

#include "economy/IdleManager.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Label.h"
#include "inventory/CharacterController.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "shop/ChestGiftController.h"

namespace dusk {

void DebugView::PressedDebugConsole() { engine::DebugConsole::Toggle(); }

void DebugView::PressedTogglePerformanceOverlay() {
    engine::FrameOverlay::SetVisible(!engine::FrameOverlay::visible());
}

void DebugView::PressedCurrency(CurrencyType type, double amount) {
    switch (type) {
        case CurrencyType::Nether:
            IdleManager::AddSoftCurrency(amount);
            break;
        case CurrencyType::Souls:
            IdleManager::AddAscensionCurrency(amount, 0, false);
            break;
        case CurrencyType::Blood:
            IdleManager::AddPremiumCurrency(amount, 0);
            break;
        case CurrencyType::Hearts:
            IdleManager::AddReliquaryCurrency(amount, 0);
            break;
        default:
            break;
    }
}

void DebugView::PressedResetChest() { ChestGiftController::ResetClaimTotal(); }

// Does nothing without a live character. The tier is passed on as given, with no range check here.
void DebugView::PressedEquipment(int tier) {
    CharacterController* character = CharacterController::Instance();
    if (!character) return;
    character->SetHeadTier(tier, false);
    character->SetBodyTier(tier, false);
    character->SetStaffTier(tier, false);
    character->SetOffHandTier(tier, false);
}

namespace {
// One id goes to all four gear slots, so a single call grants a whole event set.
void AddSkinToGear(int id) {
    for (EquipmentType slot :
         {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff, EquipmentType::OffHand})
        CharacterController::AddSkin(slot, id);
}
}  // namespace

void DebugView::PressedWardrobe() {
    AddSkinToGear(-1);
    HalloweenEventController::UnlockSkins();
    AddSkinToGear(-2);
    ChristmasEventController::UnlockSkins();
}

double DebugView::MemoryMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields of statm are the total and the resident size, both counted in pages,
    // hence the page size below: 51200 resident pages of 4096 bytes give 200 MB.
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void DebugView::OnTick() {
    if (memoryLabel) memoryLabel->text = fmt::format("Memory: {:.1f} MB", MemoryMegabytes());
}

// Tied to disabling rather than to a close button, so the settings return whichever way the page
// is closed.
void DebugView::OnDisable() {
    if (SettingsView) SettingsView->SetActive(true);
}

}  // namespace dusk
