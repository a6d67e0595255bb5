/*
 * Puts a skin's sprite on the portrait; without an item or a portrait the picture stays unchanged.
 */
#include "inventory/views/SkinRewardView.h"

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "inventory/SkinObject.h"

namespace dusk {

void SkinRewardView::UpdateData(const SkinObject* item, const RewardConfig& /*model*/) {
    if (item && Portrait) Portrait->SetSprite(item->ItemSprite);
}

}  // namespace dusk
