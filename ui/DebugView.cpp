/*
 * Turns the debug page's button presses into calls on the console, the frame overlay, the economy
 * and the chest gifts. The memory readout is refreshed on each tick, and disabling the page brings
 * the settings back.
 */
#include "ui/DebugView.h"

#include <unistd.h>

#include <fmt/format.h>
#include <fstream>

#include "economy/IdleManager.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Label.h"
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

// The second field of statm counts resident pages, so it is multiplied by the page size: 25600
// pages of 4096 bytes give 100 MB.
double DebugView::MemoryMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void DebugView::OnTick() {
    // The label is tested first, so without one the process file is not read at all.
    if (memoryLabel) memoryLabel->text = fmt::format("Memory: {:.1f} MB", MemoryMegabytes());
}

// Tied to disabling rather than to a button, so each way of hiding the page restores the settings.
void DebugView::OnDisable() {
    if (SettingsView) SettingsView->SetActive(true);
}

}  // namespace dusk
