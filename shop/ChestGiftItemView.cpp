/*
 * Stores the amount it is given and writes it, formatted, to its label.
 */
#include "shop/ChestGiftItemView.h"

#include "core/text/NumberFilter.h"
#include "engine/ui/Label.h"

namespace dusk {

void ChestGiftItemView::SetAmount(double amount) {
    Amount = amount;
    if (AmountTMP) AmountTMP->text = NumberFilter::Format(amount, true);
}

}  // namespace dusk
