/*
 * Fills the misc item tile with picture and amount, and writes a duration only for consumables
 * with a positive Hours value.
 */
#include "inventory/views/MiscRewardView.h"

#include <string>

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/MiscObject.h"
#include "platform/localization/Localization.h"

namespace dusk {

void MiscRewardView::UpdateData(const MiscObject* item, const RewardConfig& config) {
    if (!item) return;
    if (Portrait) Portrait->SetSprite(item->ItemSprite);
    if (Amount) Amount->text = std::to_string(config.amount);
    if (!Hours) return;
    // Clearing removes a duration left by the item shown before.
    if (!item->Consumable || item->Hours <= 0) {
        Hours->text.clear();
        return;
    }
    // Without translations, 1 gives "1 hour" and 8 gives "8 hours".
    const char* term = item->Hours == 1 ? "Time/hour" : "Time/hours";
    const std::string unit =
        platform::Localization::GetTranslation(term).value_or(item->Hours == 1 ? "hour" : "hours");
    Hours->text = std::to_string(item->Hours) + " " + unit;
}

}  // namespace dusk
