/*
 * Shows one currency amount, giving the icon its type before reloading its style and formatting
 * the number for the label; a part that is not set is skipped.
 */
#include "battle/flow/CurrencyView.h"

#include "core/text/NumberFilter.h"
#include "economy/CurrencyDouble.h"
#include "engine/ui/Label.h"
#include "ui/AutoCurrencyImage.h"

namespace dusk::battle {

void CurrencyView::Setup(const CurrencyDouble& d) {
    if (dusk::AutoCurrencyImage* image = AutoCurrencyImage.get()) {
        image->Type = d.type;
        image->LoadStyles();
    }
    if (engine::ui::Label* amount = amountTMP.get())
        amount->text = NumberFilter::Format(d.amount, true);
}

}  // namespace dusk::battle
