/*
 * Copies a reward's sprite and amount into its view. Either reference may be unset, and the other
 * part is still filled.
 */
#include "ui/CurrencyRewardView.h"

#include <string>

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/StyleGuide.h"

namespace dusk {

void CurrencyRewardView::UpdateData(const RewardConfig* config) {
    if (!config) return;
    if (Portrait) Portrait->SetSprite(StyleGuide::CurrencySprite(config->currencyType));
    if (Amount) Amount->text = std::to_string(config->amount);
}

}  // namespace dusk
