/*
 * Polls IdleManager's balances and formats them for their labels.
 */
#include "economy/views/MainView.h"

#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/ui/Label.h"

namespace dusk {

namespace {
void Write(const engine::Ref<engine::ui::Label>& label, double amount) {
    if (engine::ui::Label* l = label.get()) {
        std::string text = NumberFilter::Format(amount, true);
        // Compares the formatted text, not the amount: a change too small to show in the short
        // form leaves the label untouched.
        if (l->text != text) l->text = std::move(text);
    }
}
}  // namespace

void MainView::OnTick() {
    Write(SoftCurrencyTMP, IdleManager::SoftCurrency());
    Write(PremiumCurrencyTMP, IdleManager::PremiumCurrency());
    Write(AscensionCurrencyTMP, IdleManager::AscensionCurrency());
}

}  // namespace dusk
